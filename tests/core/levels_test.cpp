/*
 * Checks that level names and levels convert both ways and that levels lead to the right scene.
 */
#include "core/levels.hpp"

#include <gtest/gtest.h>

namespace core {

TEST(Levels, NamesAreReadBackAndLeadToTheirWorldsScene) {
  EXPECT_EQ(parseLevel("mapgod25"), (Level{Mode::god, 25}));
  EXPECT_EQ(parseLevel(levelName({Mode::hellgate, 30})), (Level{Mode::hellgate, 30}));
  EXPECT_EQ(sceneName({Mode::easy, 10}), "GamePlay");
  // Ten levels share a scene, so level 11 is the first of the second one.
  EXPECT_EQ(sceneName({Mode::easy, 11}), "GamePlay 1");
  EXPECT_EQ(sceneName({Mode::easy, 30}), "GamePlay 2");
}

TEST(Levels, AnyOtherNameReadsAsMissing) {
  for (const char* name : {"", "map", "mapeasy", "mapeasy0", "mapeasy31", "mapeasy01", "mapeasy-1",
                           "maphard1x", "maptower1", "easy1", "mapgod99999999999999999999"}) {
    // Levels run from 1 to 30, without sign, leading zero or trailing text.
    EXPECT_EQ(parseLevel(name), std::nullopt) << name;
  }
}

}  // namespace core
