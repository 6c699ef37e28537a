#pragma once

#include <string_view>

#include "equipment/gear/gear.hpp"

// The stored form of a list of gear: {"listweapon": [{"idGear": ...}, ...]}.
namespace equipment {

std::string gearListToJson(std::string_view listName, const std::vector<Gear>& items);

/// What could be read of a stored list.
struct ParsedGearList {
  std::vector<Gear> items;
  bool damaged = false;  ///< The text, or an item in it, was not in the stored form.
};

/// A member that an item lacks keeps the value that it has in a new record.
ParsedGearList gearListFromJson(std::string_view listName, std::string_view text);

}  // namespace equipment
