#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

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

/// The verdict of one target on one career.
bool meets(const Career& career, std::string_view target) {
  const std::vector<balance::Verdict> verdicts = balance::judge(std::span{&career, 1});
  const auto verdict = std::ranges::find(verdicts, target, &balance::Verdict::target);
  if (verdict == verdicts.end()) throw std::logic_error("no target " + std::string{target});
  return verdict->met;
}

/// Every level of every difficulty won at the first try with 90 in a hundred of his health, the hero gaining
/// a level at each, a bonus of a fifth of what the next one needs, and three tenths of it in all.
Career steadyCareer() {
  Career career;
  int level = 1;
  for (const core::Mode mode :
       {core::Mode::normal, core::Mode::hard, core::Mode::god, core::Mode::hellgate}) {
    for (const Map& map : balance::mapsOf(mode)) {
      Battle battle = fought(map, true, 4);
      battle.healthLeft = 0.9f;
      battle.heroLevel = level;
      battle.levelAfter = ++level;
      battle.nextLevelNeeds = 100;
      battle.levelBonus = 20;
      battle.experience = 30;
      career.battles.push_back(battle);
    }
  }
  return career;
}

Battle& battleAt(Career& career, const Map& map) {
  return *std::ranges::find(career.battles, map, &Battle::map);
}

std::vector<Battle>::iterator after(Career& career, const Battle& battle) {
  return career.battles.begin() + (&battle - career.battles.data()) + 1;
}

/// Holds the hero at his level over `maps` maps of `mode` from `first` on; he gains one at each map after
/// them.
void stall(Career& career, core::Mode mode, int first, int maps) {
  const int level = battleAt(career, {mode, first}).heroLevel;
  for (Battle& battle : career.battles) {
    if (battle.map.mode != mode || battle.map.number < first) continue;
    const int played = battle.map.number - first;
    battle.heroLevel = level + std::max(0, played - maps);
    battle.levelAfter = level + std::max(0, played - maps + 1);
  }
}

// Two maps in a row at one level are allowed in "normal", four in the others; a stall at the end of a
// difficulty counts its last map, up to the level that its win paid.
TEST(BalanceTargets, TheHeroGainsALevelEveryFewMaps) {
  constexpr std::string_view target =
      "The hero gains a level in every 3 maps of normal and every 5 of the rest";
  struct Case {
    core::Mode mode;
    int first, maps;
    bool met;
  };
  const Case cases[] = {
      {core::Mode::normal, 4, 2, true},   {core::Mode::normal, 4, 3, false},
      {core::Mode::normal, 28, 3, false}, {core::Mode::hard, 12, 4, true},
      {core::Mode::hard, 12, 5, false},   {core::Mode::hellgate, 26, 5, false},
      {core::Mode::god, 27, 4, true},
  };
  EXPECT_TRUE(meets(steadyCareer(), target));
  for (const Case& c : cases) {
    Career career = steadyCareer();
    stall(career, c.mode, c.first, c.maps);
    EXPECT_EQ(meets(career, target), c.met) << core::modeWord(c.mode) << " " << c.first << ", " << c.maps;
  }
}

// A boss's first try is the hardest of its world if it is lost, or won with less health left than any other
// level's first try left the hero, a lost one leaving him none.
TEST(BalanceTargets, EachBossIsItsWorldsHardestFight) {
  constexpr std::string_view target = "Each of its bosses is its world's hardest fight";
  const Map boss{core::Mode::normal, 20}, level{core::Mode::normal, 16};
  struct Case {
    bool bossWon;
    float bossLeft;
    bool levelWonFirst;
    float levelLeft;
    bool met;
  };
  const Case cases[] = {
      {false, 0, true, 0.9f, true},    {true, 0.5f, true, 0.6f, true}, {true, 0.6f, true, 0.5f, false},
      {true, 0.5f, true, 0.5f, false}, {true, 0.1f, false, 0, false},  {false, 0, false, 0, true},
  };
  for (const Case& c : cases) {
    Career career = steadyCareer();
    for (Battle& battle : career.battles) {
      if (battle.map.mode == core::Mode::normal && battle.map.number % 10 == 0) battle.healthLeft = 0.2f;
    }
    Battle& first = battleAt(career, boss);
    first.won = c.bossWon;
    first.healthLeft = c.bossLeft;
    if (!c.bossWon) career.battles.insert(after(career, first), fought(boss, true, 4));
    Battle& other = battleAt(career, level);
    other.won = c.levelWonFirst;
    other.healthLeft = c.levelLeft;
    if (!c.levelWonFirst) career.battles.insert(after(career, other), fought(level, true, 4));
    EXPECT_EQ(meets(career, target), c.met) << c.bossWon << " " << c.bossLeft << ", " << c.levelWonFirst;
  }
}

// The bonus is read from the win of each level of the first world before its boss, against what his level
// needs after it.
TEST(BalanceTargets, TheFirstLevelsShowABonusWorthSeeing) {
  constexpr std::string_view target = "A win of normal 1 to 9 shows a bonus of a tenth of the next level";
  struct Case {
    Map map;
    float bonus;
    bool met;
  };
  const Case cases[] = {
      {{core::Mode::normal, 2}, 10, true},
      {{core::Mode::normal, 2}, 9, false},
      {{core::Mode::normal, 9}, 9, false},
      {{core::Mode::normal, 10}, 1, true},  // Its boss, and the levels beyond it, pay mostly by their kills.
  };
  for (const Case& c : cases) {
    Career career = steadyCareer();
    battleAt(career, c.map).levelBonus = c.bonus;
    EXPECT_EQ(meets(career, target), c.met) << c.map.name() << ", " << c.bonus;
  }
}

// Beyond the first world's levels, the win panel's whole experience is measured instead of its bonus, on the
// win of every level of every difficulty.
TEST(BalanceTargets, LaterWinsShowATenthOfALevelInAll) {
  constexpr std::string_view target = "Every later win shows a tenth of the next level in all";
  struct Case {
    Map map;
    float experience;
    bool met;
  };
  const Case cases[] = {
      {{core::Mode::normal, 10}, 10, true},
      {{core::Mode::normal, 10}, 9, false},
      {{core::Mode::hellgate, 30}, 9, false},
      {{core::Mode::normal, 9}, 1, true},  // The bonus of its own target is what counts there.
  };
  EXPECT_TRUE(meets(steadyCareer(), target));
  for (const Case& c : cases) {
    Career career = steadyCareer();
    battleAt(career, c.map).experience = c.experience;
    EXPECT_EQ(meets(career, target), c.met) << c.map.name() << ", " << c.experience;
  }
}

}  // namespace
