#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The campaign's difficulties, easiest first.
enum class Mode { easy, normal, hard, god, hellgate };

inline constexpr std::array modes{Mode::easy, Mode::normal, Mode::hard, Mode::god, Mode::hellgate};
inline constexpr int worldsPerMode = 3;
inline constexpr int levelsPerWorld = 10;
inline constexpr int levelsPerMode = worldsPerMode * levelsPerWorld;
inline constexpr int starsPerLevel = 3;
/// The stars that a world's three chests ask for.
inline constexpr std::array chestThresholds{10, 20, 30};

/// "easy", "normal", "hard", "god" or "hellgate".
std::string_view modeWord(Mode mode);
std::optional<Mode> parseMode(std::string_view word);

/// One level of the campaign.
struct Level {
  Mode mode = Mode::normal;
  int number = 1;  ///< 1 to 30.

  bool operator==(const Level&) const = default;
  /// 0 to 2.
  int world() const { return (number - 1) / levelsPerWorld; }
};

/// The floors of the tower that have a map. Those above them can be reached, but not fought yet.
inline constexpr int builtTowerFloors = 20;

/// What a win pays on top of what was picked up, by the number of the level.
constexpr int levelGoldBonus(int number) { return number * 10 + 100; }
constexpr int levelExperienceBonus(int number) { return number * number * 5 + 100; }

/// The name under which a level is stored and its map is loaded: "mapnormal1".
std::string levelName(Level level);
/// The level of such a name; none for any other text.
std::optional<Level> parseLevel(std::string_view name);
/// The scene in which a level is fought: "GamePlay", "GamePlay 1" or "GamePlay 2".
std::string_view sceneName(Level level);

}  // namespace core
