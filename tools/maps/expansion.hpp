#pragma once

#include <functional>
#include <map>

#include "battle/waves/wave_rules.hpp"
#include "maps/level_table.hpp"

namespace maps {

/// The tier of an enemy template.
using TierOf = std::function<battle::Tier(const std::string& name)>;

/// The tiers as the enemies' own templates have them. The content must outlive the result.
TierOf tiersFrom(engine::Content& content);

/// The waves of a campaign level. The same row and seed always give the same waves.
std::vector<battle::Wave> campaignWaves(const Row& row, const Pace& pace, const TierOf& tierOf,
                                        std::uint64_t seed);

/// The waves of a tower floor: all in one place, with each tier as a stream of its own.
std::vector<battle::Wave> towerWaves(const Row& row, const Pace& pace, const TierOf& tierOf,
                                     std::uint64_t seed);

/// The text of the files that the table stands for, by their paths under `assets/`.
std::map<std::string, std::string> expand(const LevelTable& table, const TierOf& tierOf);

}  // namespace maps
