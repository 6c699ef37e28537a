/*
 * Ranks rarity codes, rounded first so that small float errors do not matter, and orders gear by
 * main stat.
 */
#include "equipment/gear/gear.hpp"

#include "core/numbers.hpp"

namespace equipment {

int rarity::rank(float code) {
  code = core::roundEven(code);
  return code == rarity::rare ? 1 : code == rarity::epic ? 2 : code == rarity::legend ? 3 : 0;
}

int GearBase::CompareTo(const GearBase& other) const {
  // Stats of 30 against 20 give 0 - 1 = -1.
  return (mainStat() < other.mainStat()) - (mainStat() > other.mainStat());
}

}  // namespace equipment
