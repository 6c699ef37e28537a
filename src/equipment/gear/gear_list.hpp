#pragma once

#include <optional>

#include "equipment/gear/gear.hpp"
#include "platform/clock.hpp"
#include "platform/settings.hpp"

namespace equipment {

struct ListValueGearProperties;

/// The owned items of one kind, best first. Every change is stored at once.
class GearList {
 public:
  static constexpr int capacity = 15;

  /// Loads the list. What is not readable or not in the catalogue is left out, and the stored text is then
  /// kept under the list's key with "_backup" added.
  GearList(int kind, platform::Settings& settings, const ListValueGearProperties& catalogue);

  const std::vector<Gear>& items() const { return items_; }
  bool full() const { return std::ssize(items_) >= capacity; }
  Gear worn() const;
  /// The model that the hero shows for this kind; none for rings, which have no look.
  std::optional<int> look() const;
  /// The kind's word and the digits of the time, counted up until no item has that id.
  std::string freshId(platform::TimePoint now) const;

  /// False when the list is full.
  bool add(const Gear& item, platform::TimePoint now);
  /// Keeps an item that is worn or locked.
  void remove(const GearBase& item);
  /// Takes `old` off and puts `item` on. Either may be null.
  void wear(const GearBase* item, const GearBase* old);
  void copyLock(const GearBase& item);
  void copyLevel(const GearBase& item);

 private:
  void forEachWithId(const GearBase& item, auto change);
  void setLook(int model);
  void sort();
  void store();

  int kind_;
  platform::Settings& settings_;
  std::vector<Gear> items_;
};

}  // namespace equipment
