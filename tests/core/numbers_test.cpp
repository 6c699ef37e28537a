/*
 * Checks how numbers are cut to integers, shortened for display and grown by level. The expected
 * texts pin down the rounding at the edges, where a value moves on to the next letter or lies
 * exactly between two results.
 */
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/curves.hpp"

namespace core {

TEST(Numbers, TruncatingSaturates) {
  EXPECT_EQ(truncate(-2.9), -2);
  // Three billion doesn't fit an int, and a plain cast of it would be undefined behaviour.
  EXPECT_EQ(truncate(3e9), std::numeric_limits<int>::max());
  EXPECT_EQ(truncate(-INFINITY), std::numeric_limits<int>::min());
  EXPECT_EQ(truncate(NAN), 0);
  EXPECT_EQ(truncate64(3e9), 3'000'000'000);
  // This is one more than the largest 64-bit integer.
  EXPECT_EQ(truncate64(0x1p63), std::numeric_limits<std::int64_t>::max());
}

TEST(Numbers, TheCompactFormsDifferOnlyBelowTenThousandAndNeverShowAThousandOfALetter) {
  const struct {
    double value;
    const char *truncated, *rounded, *hundredths, *fixed;
  } cases[] = {
      {7, "7", "7", "7", "7.00"},
      {12.5, "12", "12", "12.5", "12.50"},
      {123.756, "123", "124", "123.76", "123.76"},
      {0.125, "0", "0", "0.12", "0.13"},
      {-0.001, "0", "0", "0", "0.00"},
      {9999, "9999", "9999", "9999", "9999.00"},
      {10000, "10.0K", "10.0K", "10.0K", "10.0K"},
      {12345, "12.3K", "12.3K", "12.3K", "12.3K"},
      {999'949, "999.9K", "999.9K", "999.9K", "999.9K"},
      {999'999, "1.0M", "1.0M", "1.0M", "1.0M"},
      {1e6, "1.0M", "1.0M", "1.0M", "1.0M"},
      {999'960'000, "1.0B", "1.0B", "1.0B", "1.0B"},
      {999.96e9, "1.0T", "1.0T", "1.0T", "1.0T"},
      {2.56e9, "2.6B", "2.6B", "2.6B", "2.6B"},
      {4e15, "4000.0T", "4000.0T", "4000.0T", "4000.0T"},
  };
  // The letter is chosen after rounding: 999,949 stays 999.9K, but 999,999 would read 1000.0K and
  // so becomes 1.0M. T is the last letter, so 4e15 keeps four digits before the point.
  for (const auto& c : cases) {
    EXPECT_EQ(compact(c.value), c.truncated);
    EXPECT_EQ(compactRounded(c.value), c.rounded);
    EXPECT_EQ(compactHundredths(c.value), c.hundredths);
    EXPECT_EQ(compactFixed(c.value), c.fixed);
  }
}

TEST(Numbers, PlainTextHasNoNoiseAndNoExponent) {
  EXPECT_EQ(numberText(0.1f), "0.1");
  EXPECT_EQ(numberText(2e7f), "20000000");
}

TEST(Numbers, TruncatedTextDropsTheRestButKeepsWhatIsWritten) {
  EXPECT_EQ(truncatedText(7.48, 1), "7.4");
  // 0.29 * 100 gives 28.999999999999996, which simple truncation would turn into 0.28.
  EXPECT_EQ(truncatedText(0.29, 2), "0.29") << "though it is stored a hair below";
  EXPECT_EQ(truncatedText(-0.05, 1), "0.0");
}

TEST(Curves, GrowthRoundsHalvesToEvenAndExperienceOutgrows32Bits) {
  EXPECT_EQ(growth(80, 0, 2, 50), 80);
  // The exact value is 5 * (1 + 0.5 * 3) = 12.5, which goes down to 12, while 7.5 on the next line
  // goes up to 8.
  EXPECT_EQ(growth(5, 0.5f, 1, 4), 12);
  EXPECT_EQ(growth(5, 0.5f, 1, 2), 8);
  for (const auto& [level, needed] : {std::pair{1, 21}, {2, 105}, {5, 2127}, {10, 30569}}) {
    EXPECT_EQ(experienceNeeded(level), needed);
  }
  EXPECT_GT(experienceNeeded(200), std::numeric_limits<std::uint32_t>::max());
}

}  // namespace core
