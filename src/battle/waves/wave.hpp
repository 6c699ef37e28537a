#pragma once

#include <string>
#include <vector>

#include "engine/content/type.hpp"

// What a map is made of. Lists of enemies are template names joined by ",".
namespace battle {

/// One of the streams of enemies that run side by side in a wave of the tower.
struct ListEnemyInWave {
  static void describe(engine::Type<ListEnemyInWave>& type);

  float startTimeDelay = 0;  ///< Seconds before the first spawn.
  float timeRateSpawn = 0;   ///< Seconds between attempts.
  std::string ListE;
};

/// One wave of a map.
struct Wave {
  /// The `typeMission` for which every kill counts.
  static constexpr int anyEnemy = 1000;

  static void describe(engine::Type<Wave>& type);
  /// The names of all its lists and streams.
  std::vector<std::string> enemies() const;

  int countMission = 0;                ///< The kills that end the wave.
  int typeMission = anyEnemy;          ///< The `idE` of the enemies whose deaths count.
  float MinPosCam = 0, MaxPosCam = 0;  ///< The camera's limits; the wave opens when it reaches the left one.
  float delayTime = 0;                 ///< Seconds from the opening to the first spawn.
  float TimeRateEnemy = 0;             ///< Seconds between one spawner's attempts.
  std::string ListE, ListEH, ListEG;   ///< The normal, hard and god tiers.
  std::vector<ListEnemyInWave> listEnemyInWaves;
};

/// The names in a list of enemies; none for the empty text.
std::vector<std::string> splitNames(std::string_view list);

}  // namespace battle
