/*
 * Tests how waves of enemies are made, first by GeneratorMap, which fills a WaveManager from a
 * budget, then by the level table, whose rows expand into map files. Tiers come from tierByLength,
 * so that made-up names are enough and no enemy data is needed. The last test uses the real
 * content and compares the stored maps with a fresh expansion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game.hpp"
#include "maps/expansion.hpp"
#include "maps/wave_generator.hpp"

namespace {

using battle::Tier;
using testing::HasSubstr;

// The name's length is its tier: "a" is 1, "bb" is 2, "cccc" and "boss" are 4.
Tier tierByLength(const std::string& name) { return static_cast<Tier>(name.size()); }

maps::GeneratorMap threeKinds() {
  maps::GeneratorMap generator;
  generator.NameEEasy = {"a"};
  generator.NameENormal = {"bb"};
  generator.NameEHard = {"cccc"};
  // One bag: two easy enemies, one normal and one hard, which together weigh 1 + 1 + 2 + 4 = 8.
  generator.OriRateEnemy = {1, 1, 2, 4};
  return generator;
}

TEST(GeneratorMap, SpendsEachBudgetFromABagThatEmptiesBeforeItRefills) {
  battle::WaveManager map;
  maps::GeneratorMap generator = threeKinds();
  generator.w = &map;
  generator.levelEnemy = 2;
  // The level is worth 146.8 and a normal enemy 7.46, so the first budget is just under one whole bag.
  generator.ScaleExpLevel1 = 0.4f;
  // One hundredth of the level is about 1.5, less than the cheapest enemy costs. A budget that is
  // not yet spent still buys one, so the second wave has a single enemy.
  generator.ScaleExpLevel2 = 0.01f;
  engine::Random random(3);
  EXPECT_THAT(generator.GeneratiorMap(random), HasSubstr("Wave1: \n Nor: a,a"));

  EXPECT_EQ(map.level, 2);
  ASSERT_EQ(map.listWave.size(), 2u) << "a third wave without enemies is left out";
  // The first budget is 0.4 x 146.8 = 58.7 and a whole bag costs 8 x 7.46 = 59.7. Whichever three
  // enemies come first, something is left over for the fourth, and then the budget is gone. The
  // result does not hang on the seed.
  EXPECT_EQ(map.listWave[0].enemies(), (std::vector<std::string>{"a", "a", "bb", "cccc"}));
  EXPECT_EQ(map.listWave[0].countMission, 4);
  EXPECT_EQ(map.listWave[1].countMission, 1);
  EXPECT_EQ(map.listWave[1].MinPosCam, 26);
}

TEST(GeneratorMap, ASampleFollowsItsWeightsAndLeavesTheMapAlone) {
  battle::WaveManager map;
  maps::GeneratorMap generator = threeKinds();
  generator.w = &map;
  generator.g = maps::GeneratorMap::sampleMode;
  generator.CountE = 3;
  // All the weight lies on the middle kind, so the three enemies must be "bb" for any seed.
  generator.spawnRate = {0, 1, 0};
  engine::Random random(1);
  EXPECT_EQ(generator.GeneratiorMap(random), "bb,bb,bb\n");
  EXPECT_TRUE(map.listWave.empty());
}

TEST(LevelTable, ARowShowsItsWholeRosterAndEndsInItsFinale) {
  const maps::Pace pace{.weights = {4, 4, 4}, .tiers = {1, 1, 1, 2, 4}, .leeway = 5};
  const maps::Row row{.roster = {{"a", "x", "y", "bb"}}, .finale = {{"boss", "a"}}};
  // Twenty seeds, because a roster name could be missing from some draws and not from others.
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    const std::vector<battle::Wave> waves = maps::campaignWaves(row, pace, tierByLength, seed);
    ASSERT_EQ(waves.size(), 3u);
    std::vector<std::string> drawn = waves[0].enemies();
    std::ranges::copy(waves[1].enemies(), std::back_inserter(drawn));
    // The roster may be spread over the first two waves, so they are joined before the check. The
    // third wave is the finale.
    EXPECT_THAT(drawn, testing::IsSupersetOf(row.roster.names));
    EXPECT_EQ(waves[0].MinPosCam, 0);
    EXPECT_EQ(waves[2].ListEG, "boss");
    EXPECT_EQ(waves[2].countMission, 2);
  }
}

TEST(LevelTable, ARowThatCannotBePlayedIsRefusedByName) {
  // The rows fail in turn for a pace that the table lacks, an enemy whose tier 4 is not among the
  // pace's tiers, a second wave without enemies, and having neither roster nor waves.
  for (const maps::Row& row : {maps::Row{.pace = "none", .roster = {{"a"}}},
                               {.pace = "light", .roster = {{"a", "cccc"}}},
                               {.pace = "light", .waves = {{{"a"}}, {}}},
                               {.pace = "light"}}) {
    const maps::LevelTable table{.paces = {{"light", {.weights = {3, 3, 3}, .tiers = {1}}}},
                                 .levels = {{"hard", {{"7", row}}}}};
    // The message must carry the mode and the level's key, so that the bad row can be found in the
    // table.
    EXPECT_THAT([&] { maps::expand(table, tierByLength); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("hard7: ")));
  }
}

TEST(LevelTable, TheMapsAreWhatTheTableAndTheEnemiesTiersMakeOfThem) {
  const auto content = app::openContent();
  // The assets are looked for beside the running program, so the test does not depend on the
  // directory it is started from.
  const auto assets = std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
  const auto& table = engine::loadRecord<maps::LevelTable>(*content, "levels");
  for (const auto& [path, text] : maps::expand(table, maps::tiersFrom(*content))) {
    std::ostringstream stored;
    stored << std::ifstream(assets / path).rdbuf();
    // Comparing inside EXPECT_TRUE keeps a failure down to the path, where EXPECT_EQ would print
    // both maps.
    EXPECT_TRUE(stored.str() == text) << path << " is out of date: run ./dev maps";
  }
  // The loop above would not notice a stored map that the table no longer makes; the count does.
  EXPECT_EQ(content->list("templates/map").size(),
            core::modes.size() * core::levelsPerMode + core::builtTowerFloors);
}

}  // namespace
