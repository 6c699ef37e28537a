/*
 * Computes stats and experience needs from power curves; at level 1 a stat is its rounded base.
 */
#include "core/curves.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"

namespace core {

float growth(float base, float share, float exponent, float level) {
  return roundEven(base * (share * std::pow(level, exponent) + 1 - share));
}

// Negative levels count as 0, which needs (1 + 5) / 5 * 4 = 4.8, rounded to 5.
std::int64_t experienceNeeded(int level) {
  const float next = static_cast<float>(std::max(level, 0)) + 1;
  return truncate64(roundEven((std::pow(next, 4.4f) + 5) / 5 * 4));
}

}  // namespace core
