/*
 * Converts between modes, levels and the texts that name them, with `modeWord` as the single
 * source of the spelling that the parsers compare against.
 */
#include "core/levels.hpp"

#include <algorithm>

namespace core {

std::string_view modeWord(Mode mode) {
  // In the order of `Mode`, whose value is the index.
  constexpr std::array<std::string_view, modes.size()> words{"easy", "normal", "hard", "god", "hellgate"};
  return words.at(static_cast<std::size_t>(mode));
}

std::optional<Mode> parseMode(std::string_view word) {
  const auto* found = std::ranges::find(modes, word, modeWord);
  if (found == modes.end()) return std::nullopt;
  return *found;
}

std::string levelName(Level level) {
  return "map" + std::string(modeWord(level.mode)) + std::to_string(level.number);
}

std::optional<Level> parseLevel(std::string_view name) {
  for (const Mode mode : modes) {
    if (name.find(modeWord(mode)) == std::string_view::npos) continue;
    for (Level level{mode, 1}; level.number <= levelsPerMode; ++level.number) {
      // Only the exact spelling matches, so "mapnormal01" and "mapnormal31" give none.
      if (levelName(level) == name) return level;
    }
  }
  return std::nullopt;
}

std::string_view sceneName(Level level) {
  constexpr std::array<std::string_view, worldsPerMode> scenes{"GamePlay", "GamePlay 1", "GamePlay 2"};
  // Level 11 is in world 1. A number past 30 falls back to the last scene instead of reading
  // outside the array.
  return scenes[static_cast<std::size_t>(std::clamp(level.world(), 0, worldsPerMode - 1))];
}

}  // namespace core
