#pragma once

#include "core/behaviour.hpp"
#include "equipment/gear/gear.hpp"
#include "equipment/gear/gear_totals.hpp"
#include "equipment/gear/owned_gear.hpp"

namespace equipment {

struct ListValueGearProperties;

/// A scene's gear generator and catalogue (the template `equipment/generator`). What it makes is not owned
/// until it is handed to `AddGearControl::AddGear`.
class CreateGearControl final : public core::Behaviour {
 public:
  static inline engine::Ref<CreateGearControl> Instance;
  static void describe(engine::Type<CreateGearControl>& type);

  /// Values of `rndValue`: a rarity drawn by chance, and a sure Rare.
  static constexpr int anyRarity = 101, rareRoll = 70;

  // Making items -------------------------------------------------------------------------------------------

  /// A new item of one model. `rndValue` is the rarity roll: up to 75 Rare, up to 95 Epic, else Legend.
  Gear CreateGear(int imageIndex, int typeGear, int rndValue, int level) const;
  /// The gift for the first kill.
  Gear CreateFirstGear() const { return CreateGear(1, kind::weapon, rareRoll, 0); }
  /// A battle's drop on a level of a mode ("easy", "normal" and so on); none for any other mode.
  Gear createDrop(int kind, std::string_view modemap, int indexmap) const;
  Gear CreateNewWeapon(std::string_view mode, int map) const { return createDrop(kind::weapon, mode, map); }
  Gear CreateNewHelmet(std::string_view mode, int map) const { return createDrop(kind::helmet, mode, map); }
  Gear CreateNewBody(std::string_view mode, int map) const { return createDrop(kind::body, mode, map); }
  Gear CreateNewRing(std::string_view mode, int map) const { return createDrop(kind::ring, mode, map); }
  /// Rolls all else of an item whose kind is set: a model and a quality within the two ranges, and its
  /// values.
  void CaculatorGear(GearBase& g, float typeRate, int indeximg1, int indeximg2, float scalevl1,
                     float scalevl2) const;

  // The catalogue ------------------------------------------------------------------------------------------

  const std::string& nameOf(int kind, int model) const;
  const engine::Sprite* iconOf(int kind, int model) const;
  const std::string& nameOf(const GearBase& g) const { return nameOf(g.TypeGear, g.indexImage); }
  const engine::Sprite* iconOf(const GearBase& g) const { return iconOf(g.TypeGear, g.indexImage); }

  /// The line that tells of the property at a place in an item's list, read as an item of `kind`.
  std::string propertyLine(int kind, const GearBase& g, int index) const;
  std::string ShowInfoWeaponProperties(const GearBase& g, int i) const {
    return propertyLine(kind::weapon, g, i);
  }
  std::string ShowInfoHelmetProperties(const GearBase& g, int i) const {
    return propertyLine(kind::helmet, g, i);
  }
  std::string ShowInfoBodyProperties(const GearBase& g, int i) const {
    return propertyLine(kind::body, g, i);
  }
  std::string ShowInfoRingProperties(const GearBase& g, int i) const {
    return propertyLine(kind::ring, g, i);
  }
  std::string ShowInfoWingProperties(const GearBase& g, int i) const {
    return propertyLine(kind::wing, g, i);
  }

  // What the player wears and owns -------------------------------------------------------------------------

  static Gear GetWeaponChar() { return AddGearControl::worn(kind::weapon); }
  static Gear GetHelmetChar() { return AddGearControl::worn(kind::helmet); }
  static Gear GetBodyChar() { return AddGearControl::worn(kind::body); }
  static Gear GetRingChar() { return AddGearControl::worn(kind::ring); }
  static Gear GetWingChar() { return AddGearControl::worn(kind::wing); }
  /// What five items add up to. Any of them may be none.
  static ReturnValueGearChar getValueGear(const Gear& gWeapon, const Gear& gHelmet, const Gear& gBody,
                                          const Gear& gRing, const Gear& gWing);

  /// Whether any owned item of a kind belongs to a set.
  static bool ownsPiece(int kind, int set);
  static bool CheckWeapon(int set) { return ownsPiece(kind::weapon, set); }
  static bool CheckHelmet(int set) { return ownsPiece(kind::helmet, set); }
  static bool CheckArmor(int set) { return ownsPiece(kind::body, set); }

 private:
  using Names = std::vector<std::string>;
  using Icons = std::vector<const engine::Sprite*>;

  void onLoad() override;
  void onCreate() override;
  const Names& names(int kind) const;
  const Icons& icons(int kind) const;

  const ListValueGearProperties* value = nullptr;
  Names ListNameWeapon, ListNameHelmet, ListNameBody, ListNameRing, ListNameWing;
  Icons ListImgWeapon, ListImgHelmet, ListImgBody, ListImgRing, ListImgWing;
};

}  // namespace equipment
