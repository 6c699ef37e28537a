/*
 * Turns numbers into whole values and display text. The compact forms share one threshold: from
 * there `withLetter` shortens the figure, and below it each form applies its own rounding. The
 * decimal texts pass through `withoutNegativeZero` before they are formatted.
 */
#include "core/numbers.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace core {
namespace {

constexpr double compactFrom = 10000;

template <class Whole>
Whole saturate(double value) {
  using Limits = std::numeric_limits<Whole>;
  // Comparisons with NaN are false, so it would otherwise reach the cast, which is undefined for
  // it.
  if (std::isnan(value)) return 0;
  // The largest 64-bit value becomes 2^63 as a double, which no longer fits the type; `>=` keeps
  // that from the cast.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(value);
}

double roundedTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

std::string withLetter(double value) {
  constexpr std::array units{1e3, 1e6, 1e9, 1e12};
  constexpr std::string_view letters = "KMBT";
  // The letter goes by the figure as shown: 999,999 would read as a thousand K, and is "1.0M".
  std::size_t unit = 0;
  while (unit + 1 < units.size() && roundedTo(value / units[unit], 1) >= 1000) ++unit;
  // 12,345 gives "12.3K". T is the last unit, so the figure before it may pass 1000.
  return fixedText(value / units[unit], 1) + letters[unit];
}

/// Nobody wants to read "-0".
template <class Real>
Real withoutNegativeZero(Real value) {
  return value == 0 ? 0 : value;
}

}  // namespace

int truncate(double value) { return saturate<int>(value); }
std::int64_t truncate64(double value) { return saturate<std::int64_t>(value); }

// Halves go to even in the default rounding mode: 2.5 gives 2, and 3.5 gives 4.
float roundEven(float value) { return std::nearbyint(value); }
double roundEven(double value) { return std::nearbyint(value); }
// The product is taken in double, so that it is not rounded to a float before the halves are
// judged: 0.125 gives 0.12.
float roundToHundredths(float value) { return static_cast<float>(roundEven(value * 100.0) / 100); }

std::string numberText(float value) {
  std::array<char, 64> text{};  // The longest float, the smallest one, takes 48.
  const auto written =
      std::to_chars(text.begin(), text.end(), withoutNegativeZero(value), std::chars_format::fixed);
  return {text.data(), written.ptr};
}

std::string fixedText(double value, int decimals) {
  return fmt::format("{:.{}f}", withoutNegativeZero(roundedTo(value, decimals)), decimals);
}

std::string truncatedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // 0.29 is stored a hair below itself, and must still read "0.29".
  constexpr double nudge = 1e-9;
  // 0.29 * 100 comes out just under 29. The nudge, away from zero for either sign, carries it over
  // before the cut.
  const double kept = std::trunc(value * scale + (value < 0 ? -nudge : nudge));
  return fmt::format("{:.{}f}", withoutNegativeZero(kept / scale), decimals);
}

std::string compact(double value) {
  // Negative values lie below the threshold and are written in full: -20000 stays "-20000".
  return value >= compactFrom ? withLetter(value) : std::to_string(truncate64(value));
}

std::string compactRounded(double value) {
  return value >= compactFrom ? withLetter(value) : std::to_string(truncate64(roundEven(value)));
}

std::string compactHundredths(double value) {
  return value >= compactFrom ? withLetter(value) : numberText(roundToHundredths(static_cast<float>(value)));
}

std::string compactFixed(double value) {
  return value >= compactFrom ? withLetter(value) : fixedText(value, 2);
}

}  // namespace core
