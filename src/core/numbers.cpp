#include "core/numbers.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace core {
namespace {

constexpr double compactFrom = 10000;

template <class Whole>
Whole saturate(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(value);
}

std::string withLetter(double value) {
  if (value < 1e6) return fixedText(value / 1e3, 1) + 'K';
  if (value < 1e9) return fixedText(value / 1e6, 1) + 'M';
  if (value < 1e12) return fixedText(value / 1e9, 1) + 'B';
  return fixedText(value / 1e12, 1) + 'T';
}

/// Nobody wants to read "-0".
template <class Real>
Real withoutNegativeZero(Real value) {
  return value == 0 ? 0 : value;
}

}  // namespace

int truncate(double value) { return saturate<int>(value); }
std::int64_t truncate64(double value) { return saturate<std::int64_t>(value); }

float roundEven(float value) { return std::nearbyint(value); }
double roundEven(double value) { return std::nearbyint(value); }
float roundToHundredths(float value) { return static_cast<float>(roundEven(value * 100.0) / 100); }

std::string numberText(float value) {
  std::array<char, 64> text{};  // The longest float, the smallest one, takes 48.
  const auto written =
      std::to_chars(text.begin(), text.end(), withoutNegativeZero(value), std::chars_format::fixed);
  return {text.data(), written.ptr};
}

std::string fixedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return fmt::format("{:.{}f}", withoutNegativeZero(std::round(value * scale) / scale), decimals);
}

std::string compact(double value) {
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
