#pragma once

#include <cstdint>

namespace core {

/// A stat at a level: of `base`, the part `share` grows with the level to the power of `exponent`.
/// A whole number, rounded half to even.
float growth(float base, float share, float exponent, float level);

/// The experience needed to leave a level.
std::int64_t experienceNeeded(int level);

}  // namespace core
