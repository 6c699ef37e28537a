#include "equipment/gear/gear.hpp"

#include "core/numbers.hpp"

namespace equipment {

int GearBase::rarityRank() const {
  const float code = core::roundEven(TypeRate);
  return code == rarity::rare ? 1 : code == rarity::epic ? 2 : code == rarity::legend ? 3 : 0;
}

int GearBase::CompareTo(const GearBase& other) const {
  return (mainStat() < other.mainStat()) - (mainStat() > other.mainStat());
}

}  // namespace equipment
