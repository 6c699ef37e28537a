#pragma once

#include "core/behaviour.hpp"
#include "equipment/gear/gear.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace equipment {

class GearCell;

/// The popup of one item. The equipment screen has one for the items of its grid and one for worn items.
class InfoGearUIControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<InfoGearUIControl>& type);
  static std::string GetString(float value);

  /// Shows `g`: as the worn item if `isInChar`, or else compared with the worn `gChar`, which may be none.
  void Init(const Gear& g, const Gear& gChar, bool isInChar);
  void Close();
  /// Closes without a sound.
  void hide() { object().setActive(false); }

  void Equid();   ///< Wears the item.
  void Remove();  ///< Takes it off.
  void Upgrade();
  void UpgradeInchar();  ///< Upgrades the worn item.
  void Sell();
  void LockG();  ///< Locks or unlocks it.

 private:
  using Label = engine::Ref<engine::Text>;

  void showProperties();
  void showLock();
  void ShowTextLevel();
  void ShowUpgradeText();
  /// Pays for the next level and applies it; false if there is none or the gold is short.
  bool buyLevel();
  void changeWorn(const Gear& worn);

  engine::Ref<GearCell> imgAva;  ///< The icon, with the level.
  engine::Ref<engine::Image> lockImg;
  std::array<const engine::Sprite*, 2> lockSpr{};  ///< Locked and unlocked.
  Label NameGearText;
  Label TypeText;                     ///< Rarity and grade.
  Label typeProperties, valueText;    ///< The main stat's name and value.
  std::vector<Label> propertiesText;  ///< Each is shown and hidden with its parent.
  Label priceUpgradeText;
  Label priceSellText;                   ///< The popup of worn items has none.
  engine::Ref<engine::Object> sparkle_;  ///< Plays once each time it is shown: after an upgrade.

  Gear _g;                 ///< The item shown.
  float priceUpgrade = 0;  ///< In gold.
  float priceSell = 0;     ///< In gems.
};

}  // namespace equipment
