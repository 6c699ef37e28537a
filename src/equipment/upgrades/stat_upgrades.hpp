#pragma once

#include "core/behaviour.hpp"
#include "core/tuning.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace equipment {

/// One row of the stat tab: attack, defence, health or critical damage.
class ThanksUpgradeControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<ThanksUpgradeControl>& type);
  static std::string GetString(float value);

  /// Shows the row as it is after `index` upgrades.
  void GetValue(float index);
  /// Whether the player can pay for the next level.
  bool checkLevel() const;
  /// Buys the next level, with gold or gems.
  void ClickBuyGold();
  /// Gives the hero the look that goes with 4, 14 or 29 upgrades of this stat.
  void checkChange(int l);

 private:
  /// For a price in gold, and for one in gems.
  using ByCurrency = std::array<const engine::Sprite*, 2>;

  void onStart() override { GetValue(level()); }
  void onDisable() override;
  /// The upgrades bought so far.
  float level() const { return settings().getFloat(nameThinks); }

  std::string nameThinks;  ///< The settings key of its level.
  std::string nameGA;      ///< Its name for analytics.
  const core::BaseGame* baseGame = nullptr;
  engine::Ref<engine::Text> currentText, targetText, goldText, levelText;
  engine::Ref<engine::Object> AnimEff;  ///< The flash of a purchase; it hides itself.
  engine::Ref<engine::Image> imgButton, currency_;
  ByCurrency spr{}, currencies_{};
};

/// The stat tab.
class UpgradeControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<UpgradeControl>& type);

  /// Whether any row is affordable.
  bool Check() const;

 private:
  std::vector<engine::Ref<ThanksUpgradeControl>> upgradeItem;
};

}  // namespace equipment
