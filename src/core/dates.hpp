#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.hpp"

namespace core {

using platform::TimePoint;

/// Whose wall a date is read from: cooldowns and calendars use UTC, VIP and the free spin the device's zone.
enum class Zone { utc, local };

/// A moment as a calendar and a clock show it.
struct CalendarTime {
  int year, month, day, hour, minute, second;

  bool operator==(const CalendarTime&) const = default;
};

CalendarTime calendarTime(TimePoint time, Zone zone);

/// The form in which dates are stored: "2026-03-05 07:08:09".
std::string dateText(TimePoint time, Zone zone);
/// Reads that form, also with "T" for the space and a closing "Z" for UTC. Any other text is no date.
std::optional<TimePoint> parseDate(std::string_view text, Zone zone);

/// Whether `stored` is earlier than `now` and on another day of the month.
bool isNewDay(TimePoint stored, TimePoint now, Zone zone);
/// Negative when `to` is the earlier one.
double secondsBetween(TimePoint from, TimePoint to);
/// To the start of the next day of the calendar in that zone, however long the day is.
double secondsToNextDay(TimePoint now, Zone zone);

// Spans as text. Fractions of a second are dropped, and a negative span reads as none.

/// "02:10" for 130 and ":".
std::string minutesText(double seconds, std::string_view separator);
/// "00: 02: 10", on the free gifts.
std::string giftCountdownText(double seconds);
/// "00 : 02 : 10", on the daily bonus and the wheel.
std::string countdownText(double seconds);
/// "0 : 02 : 10", in the profile.
std::string timePlayedText(double seconds);

}  // namespace core
