#include <gtest/gtest.h>

#include <algorithm>

#include "balance/targets.hpp"

namespace {

using balance::Battle;
using balance::Career;
using balance::Map;
using balance::Purpose;

Battle fought(const Map& map, bool won, float blows) {
  Battle battle;
  battle.purpose = Purpose::attempt;
  battle.map = battle.goal = map;
  battle.won = won;
  battle.blows = blows;
  return battle;
}

// The median of the few enemies that came before an early death is not the level's.
TEST(BalanceTargets, BlowsAreReadFromTheBattleThatMetTheWholeLevel) {
  constexpr std::string_view target = "An ordinary enemy takes 2 to 10 blows";
  const Map god3{core::Mode::god, 3};
  struct Case {
    std::vector<Battle> battles;
    bool met;
  };
  const Case cases[] = {
      {{fought(god3, false, 10.9f), fought(god3, true, 6.5f)}, true},
      {{fought(god3, true, 6.5f)}, true},
      {{fought(god3, false, 3), fought(god3, true, 10.5f)}, false},
      {{fought(god3, false, 10.9f)}, false},  // Never won: the one battle there is the measure.
  };
  for (const Case& c : cases) {
    Career career;
    career.battles = c.battles;
    const std::vector<balance::Verdict> verdicts = balance::judge(std::span{&career, 1});
    const auto verdict = std::ranges::find(verdicts, target, &balance::Verdict::target);
    ASSERT_NE(verdict, verdicts.end()) << target;
    EXPECT_EQ(verdict->met, c.met) << verdict->figures;
  }
}

}  // namespace
