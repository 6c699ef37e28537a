#pragma once

#include <optional>
#include <string_view>

#include "equipment/gear/gear.hpp"

namespace engine {
class World;
}

namespace equipment {

class GearList;

/// The gear that the player owns: five lists that live for the whole run and are stored after every change.
class AddGearControl {
 public:
  using Digits = std::string_view;  ///< What follows the kind's word in an id.

  /// Loads the lists from the settings store. It comes before all else, and again after the store was
  /// replaced.
  static void Init(engine::World& world);
  static bool loaded();

  /// The items of a kind, best first. Every change sorts them anew, so keep items rather than places.
  static const std::vector<Gear>& owned(int kind);
  /// The worn item of a kind, or none.
  static Gear worn(int kind);
  /// Whether the kind's list is full.
  static bool CheckCount(int kind);

  /// Gives the item an id and stores it. False when its list is full.
  static bool AddGear(const Gear& g);
  /// Removes the item, unless it is worn or locked. False only for an unknown kind.
  static bool RemoveGear(const Gear& g);
  /// Stores the item's `isLock`.
  static void LockGear(const Gear& g);
  /// Stores the item's `levelGear` and the bonus that goes with it.
  static void UpgradeGear(const Gear& g);

  /// Wears `g` in place of the worn `gChar`, and shows it on the hero. Either may be none.
  static void equip(int kind, const Gear& g, const Gear& gChar);
  static void EquidWeapon(const Gear& g, const Gear& gChar) { equip(kind::weapon, g, gChar); }
  static void EquidHelmet(const Gear& g, const Gear& gChar) { equip(kind::helmet, g, gChar); }
  static void EquidBody(const Gear& g, const Gear& gChar) { equip(kind::body, g, gChar); }
  static void EquidRing(const Gear& g, const Gear& gChar) { equip(kind::ring, g, gChar); }
  static void EquidWing(const Gear& g, const Gear& gChar) { equip(kind::wing, g, gChar); }

  /// An id that no item of the kind has; none for an unknown kind.
  static std::optional<std::string> GetNameGear(int kind);
  /// The first free id from the digits `t` on, or from those of the time if there are none.
  static std::string GetNameWeapon(Digits t = {}) { return freshId(kind::weapon, t); }
  static std::string GetNameHelmet(Digits t = {}) { return freshId(kind::helmet, t); }
  static std::string GetNameBody(Digits t = {}) { return freshId(kind::body, t); }
  static std::string GetNameRing(Digits t = {}) { return freshId(kind::ring, t); }
  static std::string GetNameWing(Digits t = {}) { return freshId(kind::wing, t); }
  /// Whether the id with these digits is free.
  static bool CheckNameWaepon(Digits t) { return isFree(kind::weapon, t); }
  static bool CheckNameHelmet(Digits t) { return isFree(kind::helmet, t); }
  static bool CheckNameBody(Digits t) { return isFree(kind::body, t); }
  static bool CheckNameRing(Digits t) { return isFree(kind::ring, t); }
  static bool CheckNameWing(Digits t) { return isFree(kind::wing, t); }

  /// These read one list from the settings store.
  static void GetStringWeapon() { load(kind::weapon); }
  static void GetStringHelmet() { load(kind::helmet); }
  static void GetStringBody() { load(kind::body); }
  static void GetStringRing() { load(kind::ring); }
  static void GetStringWing() { load(kind::wing); }
  /// These sort one list and store it.
  static void SetStringWeapon() { store(kind::weapon); }
  static void SetStringHelmet() { store(kind::helmet); }
  static void SetStringBody() { store(kind::body); }
  static void SetStringRing() { store(kind::ring); }
  static void SetStringWing() { store(kind::wing); }

 private:
  static GearList& list(int kind);
  static void load(int kind);
  static void store(int kind);
  static std::string freshId(int kind, Digits from);
  static bool isFree(int kind, Digits digits);
};

}  // namespace equipment
