#pragma once

#include "equipment/gear/gear_totals.hpp"
#include "equipment/gear/gear_values.hpp"

// What the main stat and the properties of an item add to, and how they read.
namespace equipment {

/// Adds an item that is worn as `kind`. A property that the kind does not have, or that has no value, adds
/// nothing.
void addToTotals(ReturnValueGearChar& totals, int kind, const GearBase& item);

/// The rich text of the property at a place in an item's list, with the span of its model. Empty for a
/// property that adds nothing.
std::string propertyText(int kind, const GearBase& item, std::size_t place,
                         const ListValueGearProperties& values);

/// "Attack", "Health" and so on.
std::string_view mainStatLabel(int kind);

}  // namespace equipment
