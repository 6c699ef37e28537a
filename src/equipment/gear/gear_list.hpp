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

  /// Loads the list.
  GearList(int kind, platform::Settings& settings, const ListValueGearProperties& catalogue);

  /// What is not readable or not in the catalogue is left out, and the stored text is then kept under the
  /// list's key with "_backup" added.
  void load();
  void store();

  const std::vector<Gear>& items() const { return items_; }
  bool full() const { return std::ssize(items_) >= capacity; }
  Gear worn() const;
  /// The model that the hero shows for this kind; none for rings, which have no look.
  std::optional<int> look() const;
  /// The kind's word and the digits `from` (if there are none, those of the time), counted up until no item
  /// has that id.
  std::string freshId(platform::TimePoint now, std::string_view from = {}) const;
  /// Whether no item has the id with these digits.
  bool isFree(std::string_view digits) const;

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

  int kind_;
  platform::Settings& settings_;
  const ListValueGearProperties& catalogue_;
  std::vector<Gear> items_;
};

}  // namespace equipment
