#pragma once

#include "equipment/gear/gear.hpp"

// What an item costs and fetches, and how it reads beside the worn one.
namespace equipment {

/// The player's level from which wings can be worn.
inline constexpr int wingLevel = 15;

/// The gold for an item's next level; 0 for an unknown rarity.
float ReturnPriceUpgrade(const GearBase& item);
/// The gems that an item fetches.
float ReturnPriceSell(const GearBase& item);
/// Neither worn nor locked.
bool isForSale(const GearBase& item);

/// The gain over the worn item, which may be null, for a cell of the grid; empty if there is none.
std::string gainText(const GearBase& item, const GearBase* worn);
/// The main stat and its difference from that of the worn item, which may be null.
std::string comparisonText(const GearBase& item, const GearBase* worn);
/// "Epic II" in the colour of its grade; empty for an unknown rarity.
std::string gradeText(const GearBase& item);
/// "Rare", "Epic" or "Legend" for a rarity code; empty for any other.
std::string_view rarityName(float code);
/// "I", "II" or "III".
std::string_view gradeName(int grade);

}  // namespace equipment
