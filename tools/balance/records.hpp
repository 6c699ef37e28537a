#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/levels.hpp"

// What the bot notes down as it plays, and the sums that the report and the targets are made of.
namespace balance {

/// A level of the campaign or a floor of the tower.
struct Map {
  std::optional<core::Mode> mode;  ///< None for the tower.
  int number = 1;

  bool operator==(const Map&) const = default;
  core::Level level() const {
    if (!mode) throw std::logic_error("a floor of the tower is no level");
    return {*mode, number};
  }
  bool endsInBoss() const { return mode && number % core::levelsPerWorld == 0; }
  /// "normal 12" or "tower 3".
  std::string name() const;
};

/// The maps of a difficulty in their order; with none, the floors of the tower.
std::vector<Map> mapsOf(std::optional<core::Mode> mode);
/// Every map: the difficulties from the easiest, and then the tower.
std::vector<Map> allMaps();

/// Why a battle was fought.
enum class Purpose {
  attempt,  ///< To win a map for the first time.
  replay,   ///< To grow stronger after a defeat.
  // The trials, which a copy of the hero fights and which leave the career as it is:
  idling,     ///< He does nothing.
  easier,     ///< The level of "easy" that has the number of the one he has reached.
  overreach,  ///< The first level of the next difficulty.
};

/// One battle. Plain bytes, so that it can go down a pipe.
struct Battle {
  std::uint64_t seed = 0;
  Purpose purpose = Purpose::attempt;
  Map map;
  Map goal;  ///< The map that the bot was trying to get past.

  int heroLevel = 0;  ///< As the battle began, like the next five.
  float attack = 0, defence = 0, health = 0;
  int skills = 0;  ///< How many of the three he can cast.
  bool winged = false;

  bool won = false;
  int seconds = 0, secondsLeft = 0;
  int lastWaveSeconds = 0;
  float healthLeft = 0;  ///< From 0 to 1.
  float foeLeft = 0;     ///< The health left to the strongest enemy still standing, from 0 to 1.
  float blows = 0;       ///< The health of the median enemy, in the hero's plainest blows.

  int levelAfter = 0;        ///< Once the battle had paid him.
  float levelBonus = 0;      ///< The experience that the win panel shows in brackets; none after a defeat.
  float nextLevelNeeds = 0;  ///< The experience that his level then needed to be left.
  float experience = 0;      ///< All that the battle paid him, its kills and its bonus, before any video.

  int purchases = 0;       ///< Made with gold afterwards.
  bool goldHasUse = true;  ///< Something was still on sale for gold after them.
  int errors = 0;          ///< Logged by the game.
};

/// What it took to get past one map.
struct Passage {
  int battles = 0;  ///< Attempts and replays.
  const Battle* first = nullptr;
  const Battle* win = nullptr;  ///< None if the bot gave up.
};

/// All the battles of one seed, in their order.
struct Career {
  std::uint64_t seed = 0;
  std::vector<Battle> battles;

  Passage passage(const Map& map) const;
  /// The attempts and replays that a difficulty took; with none, the tower.
  int battlesFor(std::optional<core::Mode> mode) const;
};

/// The map that `Map::name` names, as "normal 12" or "tower 3".
std::optional<Map> parseMap(const std::string& name);
/// The name of a save kept before an attempt at a gate: "12 normal 10 try 2".
std::string gateSave(std::uint64_t seed, const Map& gate, int attempt);
/// The seed and the map of such a save, if that is its name.
std::optional<std::pair<std::uint64_t, Map>> readGateSave(const std::string& name);

inline bool isTrial(const Battle& battle) {
  return battle.purpose != Purpose::attempt && battle.purpose != Purpose::replay;
}

}  // namespace balance
