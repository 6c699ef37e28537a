/*
 * Reads a skill's tables by level and builds its price and card text. Levels count from 1 and
 * array entries from 0, so level 1 reads entry 0, and level 0 must be kept away from valueAt and
 * cooldownAt, which throw for it.
 */
#include "equipment/upgrades/skill_table.hpp"

#include <cmath>

#include "core/numbers.hpp"

namespace equipment {

void SkillTable::describe(engine::Type<SkillTable>& type) {
  using S = SkillTable;
  type.field("name", &S::name).field("nameSkill", &S::nameSkill).field("infor", &S::infor);
  type.field("dieukien", &S::dieukien).field("isPassive", &S::isPassive);
  type.field("value", &S::value).field("txtvalue1", &S::txtvalue1).field("txtype1", &S::txtype1);
  type.field("countDown", &S::countDown).field("txtvalue2", &S::txtvalue2).field("txttype2", &S::txttype2);
  type.field("FirstGold", &S::FirstGold).field("VPrice", &S::VPrice).field("scalePrice", &S::scalePrice);
}

float SkillTable::valueAt(int level) const {
  const auto entry = static_cast<float>(value.at(static_cast<std::size_t>(level - 1)));
  // Goes by the displayed name: an entry of 25 gives 2.5 for "Dash" and 25 for others.
  return nameSkill == "Dash" ? entry / 10 : entry;
}

float SkillTable::cooldownAt(int level) const { return countDown.at(static_cast<std::size_t>(level - 1)); }

// With VPrice 2, scalePrice 0.5 and FirstGold 100, level 3 costs (2 * 2 * 0.5 + 3) * 100 = 500.
// Level 1 costs FirstGold itself.
float SkillTable::CalculatorPrice(int level) const {
  const auto bought = static_cast<float>(std::max(level - 1, 0));
  return core::roundEven((std::pow(bought, VPrice) * scalePrice + static_cast<float>(level)) * FirstGold);
}

SkillColumns SkillTable::columns(int level, float storedCooldown) const {
  const auto part = [&](int shown) {
    SkillColumns lines{txtvalue1, (shown > 0 ? core::numberText(valueAt(shown)) : "+0") + txtype1};
    if (!txttype2.empty()) {
      lines.labels += "\n" + txtvalue2;
      lines.values += "\n" + core::numberText(shown > 0 ? cooldownAt(shown) : storedCooldown) + txttype2;
    }
    return lines;
  };
  SkillColumns current = part(level);
  // Stops before part(21), which would read past the tables.
  if (level >= maxSkillLevel) return current;
  const SkillColumns next = part(level + 1);
  return {current.labels + "\n\n" + next.labels, current.values + "\n\n" + next.values};
}

}  // namespace equipment
