#pragma once

#include <array>
#include <string>

#include "engine/content/type.hpp"

namespace equipment {

inline constexpr int maxSkillLevel = 20;

/// The two columns of a skill's card.
struct SkillColumns {
  std::string labels, values;

  bool operator==(const SkillColumns&) const = default;
};

/// One skill's words, prices and tables (`data/skills`). Levels count from 1.
struct SkillTable {
  static void describe(engine::Type<SkillTable>& type);

  /// The value that the hero reads: the table's, but in tenths for the dash.
  float valueAt(int level) const;
  float cooldownAt(int level) const;
  /// The gold for the step from `level` to the next.
  float CalculatorPrice(int level) const;
  /// This level's numbers and, under a blank line, those of the next if there is one. Before its first level
  /// a skill has no bonus, and the cooldown that is stored for it.
  SkillColumns columns(int level, float storedCooldown) const;

  std::string name;        ///< What its settings keys are made of.
  std::string nameSkill;   ///< For the player, and for analytics.
  std::string infor;       ///< The description.
  std::string dieukien;    ///< How it is unlocked.
  bool isPassive = false;  ///< It stores no cooldown.
  std::array<int, maxSkillLevel> value{};
  std::array<float, maxSkillLevel> countDown{};
  std::string txtvalue1, txtype1;   ///< The value's label and unit.
  std::string txtvalue2, txttype2;  ///< The cooldown's; without a unit it is not shown.
  float FirstGold = 0, VPrice = 0,
        scalePrice = 0;  ///< The first price, and the exponent and weight of its rise.
};

}  // namespace equipment
