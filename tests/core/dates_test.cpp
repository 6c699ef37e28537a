/*
 * Checks that date texts and moments convert both ways, that a change of day is noticed, and that
 * spans print as fixed countdown texts. The fixture sets the device's zone before a test and
 * clears it afterwards, so the local results don't depend on the machine. Expected moments come
 * from parsing UTC texts, so a broken parser fails the other date tests too.
 */
#include "core/dates.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace core {
namespace {

TimePoint utc(std::string_view text) { return parseDate(text, Zone::utc).value(); }

/// Puts the device in New York for one test.
class Dates : public testing::Test {
  // The rule is spelled out in full: five hours behind UTC, with daylight time from the second
  // Sunday of March to the first Sunday of November.
  void SetUp() override { setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1); }
  void TearDown() override { unsetenv("TZ"); }
};

}  // namespace

TEST_F(Dates, TextsAreReadBackInTheirZone) {
  const TimePoint summer = utc("2026-07-05T02:08:09Z");
  EXPECT_EQ(dateText(summer, Zone::utc), "2026-07-05 02:08:09");
  // July has daylight time, four hours behind UTC, so 02:08 falls on the evening before.
  EXPECT_EQ(dateText(summer, Zone::local), "2026-07-04 22:08:09");
  EXPECT_EQ(parseDate("2026-07-04 22:08:09", Zone::local), summer);
  EXPECT_EQ(dateText(utc("9999-12-31 23:59:59"), Zone::utc), "9999-12-31 23:59:59");
}

TEST_F(Dates, WhatIsNoDateReadsAsMissing) {
  for (const char* text : {"", "Z", "soon", "2026-03-05", "2026-02-30 00:00:00", "2026-13-01 00:00:00",
                           "2026-03-05 24:00:00", "2026-03-05 07:08:09 ", "-026-03-05 07:08:09"}) {
    EXPECT_EQ(parseDate(text, Zone::utc), std::nullopt) << text;
  }
}

TEST_F(Dates, ANewDayIsALaterMomentOnAnotherDayOfTheMonth) {
  const TimePoint stored = utc("2026-03-05 23:59:59");
  EXPECT_TRUE(isNewDay(stored, utc("2026-03-06 00:00:00"), Zone::utc));
  // In New York both moments are on the evening of 5 March, at 18:59:59 and 19:00:00.
  EXPECT_FALSE(isNewDay(stored, utc("2026-03-06 00:00:00"), Zone::local));
  EXPECT_FALSE(isNewDay(stored, utc("2026-03-04 12:00:00"), Zone::utc));
  // A month later to the day counts as the same day, because the day of the month is what is
  // compared.
  EXPECT_FALSE(isNewDay(stored, utc("2026-04-05 12:00:00"), Zone::utc));
}

TEST_F(Dates, TheNextDayBeginsAtMidnightInItsZone) {
  const struct {
    const char* now;
    Zone zone;
    double seconds;
  } cases[]{
      {"2026-03-05 23:59:59", Zone::utc, 1},
      {"2026-03-06 00:00:00", Zone::utc, 24 * 3600},
      {"2026-03-31 12:00:00", Zone::utc, 12 * 3600},
      {"2026-03-05 07:08:09", Zone::local, 21 * 3600 + 51 * 60 + 51},
      {"2026-03-06 04:59:59", Zone::local, 1},
      {"2027-01-01 04:30:00", Zone::local, 1800},
      // The clocks go forward on the first of these days and back on the second.
      {"2026-03-08 05:00:00", Zone::local, 23 * 3600},
      {"2026-11-01 04:00:00", Zone::local, 25 * 3600},
  };
  for (const auto& [now, zone, seconds] : cases) {
    EXPECT_EQ(secondsToNextDay(utc(now), zone), seconds) << now;
  }
}

TEST_F(Dates, SpansAreTruncatedAndNeverNegative) {
  EXPECT_EQ(minutesText(130.9, ":"), "02:10");
  EXPECT_EQ(giftCountdownText(1800), "00: 30: 00");
  EXPECT_EQ(countdownText(3725), "01 : 02 : 05");
  EXPECT_EQ(countdownText(-3), "00 : 00 : 00");
  EXPECT_EQ(timePlayedText(3725), "1 : 02 : 05");
}

}  // namespace core
