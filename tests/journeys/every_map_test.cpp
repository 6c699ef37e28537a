#include <gtest/gtest.h>

#include "balance/fight.hpp"
#include "core/keys.hpp"
#include "playtest/fighting.hpp"

namespace {

namespace keys = core::keys;

/// A difficulty's word, or "tower".
class EveryMap : public testing::TestWithParam<std::string> {};

/// A level at which a hero without gear or upgrades is well above what a map asks for.
int levelFitFor(const balance::Map& map) {
  constexpr int head = 20, levelsPerRank = 5, ranksPerFloor = 6;
  const int modesBefore = map.mode ? std::max(static_cast<int>(*map.mode) - 1, 0) : 0;
  const int rank = map.mode ? modesBefore * core::levelsPerMode + map.number : map.number * ranksPerFloor;
  return head + rank * levelsPerRank;
}

TEST_P(EveryMap, IsWonByAHeroFitForIt) {
  playtest::Driver driver;
  playtest::prepareVeteran(driver, levelFitFor({}));
  for (const balance::Map& map : balance::mapsOf(core::parseMode(GetParam()))) {
    SCOPED_TRACE(map.name());
    driver.settings().set(keys::levelnv, levelFitFor(map));
    balance::enterMap(driver, map);
    EXPECT_TRUE(balance::watchBattle(driver).won);
    ASSERT_EQ(driver.errors(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         testing::Values("easy", "normal", "hard", "god", "hellgate", "tower"),
                         [](const auto& test) { return test.param; });

}  // namespace
