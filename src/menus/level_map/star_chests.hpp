#pragma once

#include <array>
#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace menus {

/// The popup of a chest that was just opened, with its offer to triple the prize.
class OpenChestControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<OpenChestControl>& type);

  /// Takes the chest's threshold, and the gold and gems that it paid.
  void Init(int spr, float txx, float gemvalue);
  void Collect();
  /// Asks for the video.
  void ShowRewarded();
  /// The video's reward.
  void EndAds();

 private:
  /// The back key closes the map with the popup on it, and the map must not reopen so.
  void onDisable() override { object().setActive(false); }

  std::array<engine::Ref<engine::Text>, 2> t;  ///< Gold and gems.
  std::array<engine::Ref<engine::Animator>, core::chestThresholds.size()>
      animator;  ///< The chests' pictures.
  std::vector<engine::Ref<engine::Animator>> AnimText;
  float coin = 0, gem = 0;
};

/// A chest on the star bar. It opens once for each mode and world.
class BoxStartControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<BoxStartControl>& type);

  void ChangeMap(core::Mode shownMode, int indexm, int countStart);
  void OnClickMe();

 private:
  core::keys::IntKey claimed() const { return core::keys::chestClaimed(mode, indexmap, index); }
  void show(bool opened, bool ready);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> img;
  std::array<const engine::Sprite*, 2> spr{};  ///< Closed and opened.
  engine::Ref<OpenChestControl> openChest;
  int index = 0;  ///< The stars that it asks for.

  core::Mode mode = core::Mode::normal;
  int indexmap = 0;      ///< The world.
  bool isClick = false;  ///< It can be opened now.
};

/// The bar of a world's stars.
class StartUiControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<StartUiControl>& type);

  void Change(core::Mode mode, int indexm, int count);

 private:
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> t;
  std::vector<engine::Ref<BoxStartControl>> boxStar;
};

}  // namespace menus
