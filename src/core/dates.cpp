/*
 * Converts between moments, calendar fields and text, and formats spans for countdowns. Reading
 * goes through three steps in a fixed order: the shape of the text, then whether such a date
 * exists, then the conversion. Each step relies on the one before it. The zone is an argument
 * throughout, and stored text doesn't name it, so a date must be read with the zone it was written
 * in.
 */
#include "core/dates.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <ctime>

#include "core/numbers.hpp"

namespace core {
namespace {

namespace chrono = std::chrono;

/// Where a stored date has digits, and what stands between them.
constexpr std::string_view dateShape = "0000-00-00 00:00:00";

bool fitsShape(char letter, char shape) {
  if (shape == '0') return letter >= '0' && letter <= '9';
  return letter == shape || (shape == ' ' && letter == 'T');
}

// Checks nothing itself: the text must already fit the shape, so that these positions exist and
// hold digits.
int numberAt(std::string_view text, std::size_t start, std::size_t digits) {
  int number = 0;
  std::from_chars(text.data() + start, text.data() + start + digits, number);
  return number;
}

// Needed because the conversion would accept a false date and shift it: 30 February 2026 would
// become 2 March.
bool exists(const CalendarTime& time) {
  return (chrono::year{time.year} / time.month / time.day).ok() && time.hour < 24 && time.minute < 60 &&
         time.second < 60;
}

// The C library counts months from 0 and years from 1900. With tm_isdst at -1, mktime works out
// for itself whether summer time applies.
TimePoint moment(const CalendarTime& time, Zone zone) {
  std::tm fields{.tm_sec = time.second,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = time.day,
                 .tm_mon = time.month - 1,
                 .tm_year = time.year - 1900,
                 .tm_isdst = -1};
  return TimePoint{chrono::seconds{zone == Zone::utc ? timegm(&fields) : std::mktime(&fields)}};
}

std::int64_t wholeSeconds(double seconds) { return std::max<std::int64_t>(truncate64(seconds), 0); }

// Hours don't wrap into days: 90000 seconds give "25 : 00 : 00". The width is only a minimum, so
// 100 hours show all three digits.
std::string hoursText(double seconds, int hourDigits) {
  const std::int64_t whole = wholeSeconds(seconds);
  return fmt::format("{:0{}} : {:02} : {:02}", whole / 3600, hourDigits, whole / 60 % 60, whole % 60);
}

}  // namespace

CalendarTime calendarTime(TimePoint time, Zone zone) {
  // Rounds down, also before 1970, where half a second before the epoch belongs to second -1 and
  // not to 0.
  const std::time_t seconds = chrono::floor<chrono::seconds>(time).time_since_epoch().count();
  std::tm fields{};
  if (zone == Zone::utc) {
    gmtime_r(&seconds, &fields);
  } else {
    // localtime_r, unlike localtime, isn't required to look up the zone again.
    tzset();  // The player may have travelled.
    localtime_r(&seconds, &fields);
  }
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
          fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

std::string dateText(TimePoint time, Zone zone) {
  const auto [year, month, day, hour, minute, second] = calendarTime(time, zone);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<TimePoint> parseDate(std::string_view text, Zone zone) {
  // A closing "Z" overrides the zone that the caller passed.
  if (text.ends_with('Z')) {
    text.remove_suffix(1);
    zone = Zone::utc;
  }
  // The lengths must match as well, so an empty text or one with fractions of a second is refused.
  if (!std::ranges::equal(text, dateShape, fitsShape)) return std::nullopt;
  const CalendarTime time{numberAt(text, 0, 4),  numberAt(text, 5, 2),  numberAt(text, 8, 2),
                          numberAt(text, 11, 2), numberAt(text, 14, 2), numberAt(text, 17, 2)};
  if (!exists(time)) return std::nullopt;
  return moment(time, zone);
}

bool isNewDay(TimePoint stored, TimePoint now, Zone zone) {
  // A stored date in the future, as after the clock was set back, doesn't count as a new day.
  return stored < now && calendarTime(stored, zone).day != calendarTime(now, zone).day;
}

double secondsBetween(TimePoint from, TimePoint to) { return platform::Seconds{to - from}.count(); }

double secondsToNextDay(TimePoint now, Zone zone) {
  const CalendarTime today = calendarTime(now, zone);
  // The day after the last of a month is normalised into the next month.
  return secondsBetween(now, moment({today.year, today.month, today.day + 1, 0, 0, 0}, zone));
}

// Minutes don't wrap into hours: 3700 seconds with ":" give "61:40".
std::string minutesText(double seconds, std::string_view separator) {
  const std::int64_t whole = wholeSeconds(seconds);
  return fmt::format("{:02}{}{:02}", whole / 60, separator, whole % 60);
}

std::string giftCountdownText(double seconds) { return "00: " + minutesText(seconds, ": "); }
std::string countdownText(double seconds) { return hoursText(seconds, 2); }
std::string timePlayedText(double seconds) { return hoursText(seconds, 1); }

}  // namespace core
