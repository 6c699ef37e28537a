#include <gtest/gtest.h>

#include "menus/goods.hpp"
#include "menus/level_rules.hpp"
#include "menus/tower/tower_data.hpp"

namespace {

using core::Mode;
using namespace menus;

TEST(LevelRules, LabelsAndPayFollowTheLevelPastTheEndOfAMode) {
  const struct {
    core::Level asked;
    const char* label;
    int gold, experience;
  } cases[]{
      {{Mode::god, 17}, "2-7", 270, 1545},     {{Mode::hard, 31}, "1-1", 110, 105},
      {{Mode::easy, 31}, "1-1", 110, 105},     {{Mode::hellgate, 31}, "1-1", 110, 105},
      {{Mode::normal, 20}, "2-10", 300, 2100}, {{Mode::normal, 21}, "3-1", 310, 2305},
  };
  for (const auto& [asked, label, gold, experience] : cases) {
    const core::Level level = wrapped(asked);
    EXPECT_EQ(levelLabel(level.number), label);
    EXPECT_EQ(winGold(level), gold) << label;
    EXPECT_EQ(winExperience(level), experience) << label;
  }
}

TEST(LevelRules, AChestGrowsWithItsModeWorldAndThreshold) {
  const ChestPrize prize = chestPrize({.basePriceUp = 2, .valuePriceUp = 0.5f}, Mode::normal, 1, 20);
  EXPECT_EQ(prize.gold, 22020);
  EXPECT_EQ(prize.gems, 10);
}

TEST(Goods, TheLevelGoldValueSumsTheCurvesAndDoesNotOverflow) {
  const core::BaseGame curve{.basePriceUp = 10, .valuePriceUp = 1};
  const std::array curves{&curve, &curve, &curve, &curve};
  EXPECT_EQ(levelGoldValue(curves, 1), 48);
  EXPECT_FLOAT_EQ(levelGoldValue(curves, 300), 4 * (3000 + 27e6f * 301));
}

TEST(TowerRecord, KeepsItsStoredFormAndWhatADamagedOneStillHolds) {
  ListItemTower record{.indexTower = 2};
  record.itemTowers[1].star = {1, 0, 1};
  const std::string json = record.toJson();
  EXPECT_TRUE(json.starts_with(R"({"itemTowers":[{"star":[0,0,0]},{"star":[1,0,1]},)"));
  EXPECT_TRUE(json.ends_with(R"(}],"indexTower":2})"));
  const ParsedTower sound = ListItemTower::parse(json);
  EXPECT_FALSE(sound.damaged);
  EXPECT_EQ(sound.record.toJson(), json);

  const struct {
    std::string_view sound, damaged;
    std::array<int, 3> secondFloor;
    int indexTower;
  } cases[]{
      {"[1,0,1]", "[2,0,-1]", {1, 0, 0}, 2},
      {"[1,0,1]", "[1,0]", {1, 0, 0}, 2},
      {"[1,0,1]", "[1,0,1,1]", {1, 0, 1}, 2},
      {"[1,0,1]", R"([1,"1",0.5])", {1, 0, 0}, 2},
      {R"({"star":[1,0,1]})", "7", {0, 0, 0}, 2},
      // Of 29 floors the last is new, and of 31 the last is dropped.
      {R"({"star":[1,0,1]},)", "", {0, 0, 0}, 2},
      {R"("star":[0,0,0]}],)", R"("star":[0,0,0]},{"star":[1,1,1]}],)", {1, 0, 1}, 2},
      // A damaged index is taken from the stars, the floor after the last one won, whether it says less than
      // they do or more.
      {":2}", ":30}", {1, 0, 1}, 2},
      {":2}", ":3.0}", {1, 0, 1}, 2},
      {":2}", ":2.5}", {1, 0, 1}, 2},
      {":2}", ":1e30}", {1, 0, 1}, 2},
      {":2}", ":-1}", {1, 0, 1}, 2},
      // So is a sound one that opens more than sound stars allow for.
      {":2}", ":5}", {1, 0, 1}, 2},
      {"indexTower", "x", {1, 0, 1}, 2},
      {"{", "", {0, 0, 0}, 0},
  };
  for (const auto& [before, after, secondFloor, indexTower] : cases) {
    std::string damaged = json;
    damaged.replace(damaged.find(before), before.size(), after);
    const ParsedTower parsed = ListItemTower::parse(damaged);
    ListItemTower expected{.indexTower = indexTower};
    expected.itemTowers[1].star = secondFloor;
    EXPECT_TRUE(parsed.damaged) << damaged;
    EXPECT_EQ(parsed.record.toJson(), expected.toJson()) << damaged;
  }

  // A win on a floor whose first star is a wing leaves it starless when the wings are full: the index may
  // lead by that floor, but not by two.
  StarlessWins starless{};
  starless[2] = true;
  for (const auto& [index, kept] : {std::pair{3, 3}, {4, 2}}) {
    ListItemTower ahead = record;
    ahead.indexTower = index;
    const ParsedTower parsed = ListItemTower::parse(ahead.toJson(), starless);
    EXPECT_EQ(parsed.damaged, kept != index) << index;
    EXPECT_EQ(parsed.record.indexTower, kept) << index;
  }
}

}  // namespace
