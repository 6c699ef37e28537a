/*
 * Checks that Settings gives the fallback for a value that is missing, not finite or of another
 * type, and that sums stay within the range of their type.
 */
#include "platform/settings.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {

TEST(Settings, WhatIsMissingOrUnfitReadsAsTheFallback) {
  constexpr Key<float> volume{"volume", 1};
  Settings settings;
  EXPECT_EQ(settings.get(volume), 1);
  for (const float unfit :
       {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    settings.set(volume, unfit);
    EXPECT_EQ(settings.get(volume), 1);
  }
  // Stored as an int, the 0 is not converted for the float or the text reader; both give their
  // fallback.
  settings.setInt("volume", 0);
  EXPECT_EQ(settings.get(volume), 1);
  EXPECT_EQ(settings.getString("volume", "none"), "none");
  settings.set(volume, 0.25f);
  EXPECT_EQ(settings.get(volume), 0.25f);
  settings.erase(volume);
  EXPECT_FALSE(settings.has(volume));
}

TEST(Settings, AddingSaturatesAndNeverLosesTheAmount) {
  constexpr Key<int> spins{"spins", 5};
  constexpr Key<float> gold{"gold"};
  Settings settings;
  EXPECT_EQ(settings.add(spins, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  settings.set(gold, 40);
  // Adding what is not a number leaves the 40 as it was.
  EXPECT_EQ(settings.add(gold, std::numeric_limits<float>::quiet_NaN()), 40);
  EXPECT_EQ(settings.add(gold, std::numeric_limits<float>::infinity()), std::numeric_limits<float>::max());
}

}  // namespace platform
