#pragma once

#include <span>

#include "balance/records.hpp"

namespace balance {

/// One line about a battle that has just ended.
std::string progressLine(const Battle& battle);

/// A row for each map and seed, as comma-separated values.
std::string table(std::span<const Career> careers);

/// An SVG of the battles, the time and health left and the hero's level at each map, with a line for each
/// seed.
std::string chart(std::span<const Career> careers);

}  // namespace balance
