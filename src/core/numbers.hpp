#pragma once

#include <cstdint>
#include <string>

namespace core {

/// Drops the fraction, and stops at the ends of the type. What is not a number gives 0.
int truncate(double value);
std::int64_t truncate64(double value);

/// Rounds to a whole number, halves to even.
float roundEven(float value);
double roundEven(double value);
/// Rounds to two decimals, halves to even.
float roundToHundredths(float value);

/// The shortest plain text that reads back as the same float: "12.5", "3".
std::string numberText(float value);
/// The number with exactly that many decimals: "12.50".
std::string fixedText(double value, int decimals);
/// The same with the rest dropped rather than rounded, as a countdown reads: 7.48 gives "7.4".
std::string truncatedText(double value, int decimals);

// Compact numbers. From 10000 all forms have one decimal and K, M, B or T ("12.3K"), the letter under which
// the figure stays below 1000 once rounded ("1.0M" for 999,999); they differ below.

/// The usual form, truncated: 123.756 gives "123".
std::string compact(double value);
/// Rounded to a whole number: "124".
std::string compactRounded(double value);
/// With at most two decimals: "123.76", and "12.5" or "7".
std::string compactHundredths(double value);
/// With exactly two decimals: "123.76", and "12.50" or "7.00".
std::string compactFixed(double value);

}  // namespace core
