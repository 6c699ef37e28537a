/*
 * Checks the rules that decide which enemy may come and which gear may drop, without a battle. The
 * first test asks a census whether one more of a tier may spawn. The others draw the numbers of
 * the kills that drop gear and pick a row of a weighted table.
 */
#include "battle/waves/wave_rules.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using battle::Tier;

TEST(WaveRules, TheCapsLoosenOnceTheLowerTiersHaveAllCome) {
  struct Case {
    const char* what;
    battle::WaveCensus census;  // Alive by tier; normal and hard spawned; normal and hard listed.
    Tier tier;
    bool allowed;
  };
  // Before the lower tier has all come, the limits alive are 5 normal, 3 hard and 2 god. After
  // that a hard may be the fourth while six are alive in all but not seven, and a god the third
  // among three but not among four.
  for (const Case& c : std::initializer_list<Case>{
           {"a fifth normal", {4, 9, 9, 4, 0, 9, 0}, Tier::normal, true},
           {"a sixth normal", {5, 0, 0, 5, 0, 9, 0}, Tier::normal, false},
           {"a third hard in a crowd", {5, 2, 2, 5, 2, 9, 9}, Tier::hard, true},
           {"a fourth hard before the last normal", {0, 3, 0, 8, 3, 9, 9}, Tier::hard, false},
           {"a fourth hard after it", {3, 3, 0, 9, 3, 9, 9}, Tier::hard, true},
           {"a fourth hard among seven", {3, 3, 1, 9, 3, 9, 9}, Tier::hard, false},
           {"a second god in a crowd", {5, 3, 1, 5, 3, 9, 9}, Tier::god, true},
           {"a third god before the last hard", {0, 0, 2, 9, 8, 9, 9}, Tier::god, false},
           {"a third god after it", {1, 0, 2, 9, 9, 9, 9}, Tier::god, true},
           {"a third god among four", {1, 1, 2, 9, 9, 9, 9}, Tier::god, false}}) {
    EXPECT_EQ(c.census.maySpawn(c.tier), c.allowed) << c.what;
  }
}

TEST(WaveRules, EveryMapDropsGearAndAnEmptyListCountsAsOneName) {
  // The filled lists hold 3 + 2 + 2 = 7 names, and the empty ones count as one each, which makes
  // ten.
  const std::vector<battle::Wave> tenParts{{.ListE = "a,a,a", .ListEH = "b,b"}, {.ListE = "a,a"}};
  engine::Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    const auto numbers = battle::drawDropNumbers(tenParts, random);
    // A single number may be -1, but some number in each draw is at least 1, so a map always has a
    // drop.
    ASSERT_GE(std::ranges::max(numbers), 1);
    seen.insert(numbers.begin(), numbers.end());
  }
  EXPECT_EQ(seen, (std::set{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(WaveRules, ARowWithoutWeightNeverDrops) {
  const std::vector<core::RewaredNormal> rows{{7, 1}, {8, 0}, {9, 3}, {10, 0}};
  // The weights add up to 4: draws below 1 give 7, and from 1 on they give 9, since row 8 has no
  // width. A draw of exactly 4 still gives 9, not the weightless last row.
  for (const auto& [draw, model] : {std::pair{0.f, 7}, {0.99f, 7}, {1.f, 9}, {2.5f, 9}, {4.f, 9}}) {
    EXPECT_EQ(battle::dropRow(rows, draw).id, model) << draw;
  }
}

}  // namespace
