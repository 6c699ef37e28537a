/*
 * Computes a stat's bonus and next price from its curve and the number of upgrades bought.
 */
#include "equipment/upgrades/stat_rules.hpp"

#include <algorithm>
#include <cmath>

namespace equipment {

// Upgrade n adds baseUp + n * valueUp. With 2 and 1, three upgrades give 3 + 4 + 5 = 12.
float statBonus(const core::BaseGame& curve, float bought) {
  return curve.baseUp * bought + (bought + 1) * bought * curve.valueUp * 0.5f;
}

float nextStatBonus(const core::BaseGame& curve, float bought) {
  return statBonus(curve, bought) + curve.baseUp + (bought + 1) * curve.valueUp;
}

// After 4 bought the fifth costs 10 gems, the tenth 20, and from the fiftieth on the cap of 100
// holds.
Price statPrice(const core::BaseGame& curve, float bought) {
  constexpr float gemEvery = 5, gemStep = 10, mostGems = 100;
  const float next = bought + 1;
  if (std::fmod(next, gemEvery) == 0)
    return {menus::Goods::gems, std::min(gemStep * next / gemEvery, mostGems)};
  return {menus::Goods::gold,
          std::trunc(next * curve.basePriceUp + next * next * next * (bought + 2) * curve.valuePriceUp)};
}

}  // namespace equipment
