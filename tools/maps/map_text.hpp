#pragma once

#include "battle/waves/wave.hpp"
#include "maps/level_table.hpp"

// Maps and reward tables as the YAML that the game loads.
namespace maps {

inline constexpr std::string_view generatedHeader =
    "# Written by ./dev maps from assets/levels.yaml. Change that table, not this file.\n";

/// What a map holds besides its waves.
struct MapHeading {
  std::string title, number, mode;
  int power;
  std::string fields;  ///< Further fields of its wave manager.
};

/// The waves as the lines of a list.
std::string wavesText(const std::vector<battle::Wave>& waves);
std::string mapText(const std::string& name, const MapHeading& heading,
                    const std::vector<battle::Wave>& waves);
std::string levelRewardText(const std::string& name, const Row& row, float dropFalloff);
std::string floorRewardText(const std::string& name, const Row& row);

}  // namespace maps
