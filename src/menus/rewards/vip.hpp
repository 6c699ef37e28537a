#pragma once

#include "core/behaviour.hpp"
#include "core/tuning.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menus {

class VipUIControl;

/// The badge that says when the held tier ends.
class imgVipControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<imgVipControl>& type);

  /// Shows it on a card.
  void init(engine::Object& trs);
  void Out() { object().setActive(false); }

 private:
  engine::Ref<engine::Text> t;
};

/// One tier's card: it offers the tier, or pays its daily gems while it is held.
class ItemVipUi final : public core::Behaviour {
 public:
  static void describe(engine::Type<ItemVipUi>& type);

  void Init(const engine::Sprite* spr, VipUIControl& v);
  void Clickme();  ///< Collects the gems.

 private:
  const core::VipInfo* vipinfo = nullptr;
  engine::Ref<VipUIControl> vip;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> TextPrice;  ///< The label of whichever button is shown.
  std::string offerLabel;
  engine::Ref<engine::Object> offer;                    ///< The button that takes the tier.
  engine::Ref<engine::Image> collect;                   ///< The button of the held tier,
  std::array<const engine::Sprite*, 2> collectSkins{};  ///< with gems to collect and without.
  engine::Ref<engine::Text> goldBonus, expBonus, powerBonus, dailyGems;
};

/// The panel of the VIP tiers.
class VipUIControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<VipUIControl>& type);

  void Init();
  void Close() { object().setActive(false); }
  /// Whether the daily gems of that tier can be collected now.
  bool checkVip(const core::VipInfo& vipinfo) const;

  engine::Ref<imgVipControl> img;

 private:
  std::vector<engine::Ref<ItemVipUi>> vip;
  std::vector<const engine::Sprite*> sprVip;  ///< The cards' pictures.
  engine::Ref<engine::Object> reddot;         ///< That of the hub's button.
};

/// The hub's VIP button, with a dot while gems wait.
class VipButton final : public core::Behaviour {
 public:
  static void describe(engine::Type<VipButton>& type);

 private:
  void onStart() override;

  engine::Ref<VipUIControl> v;
  engine::Ref<engine::Object> redDot;
};

}  // namespace menus
