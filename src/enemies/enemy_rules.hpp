#pragma once

#include <string_view>

#include "engine/base/math.hpp"

namespace core {
struct BaseEnemy;
}

namespace enemies {

/// What one life of an enemy is worth.
struct EnemyStats {
  float health = 0, damage = 0, experience = 0;
};

/// Of an enemy that comes with a wave, on the map of that mode and number.
EnemyStats waveStats(const core::BaseEnemy& kind, int level, std::string_view modeMap, int indexMap);
/// Of a minion, whose health and damage do not grow with the level.
EnemyStats summonedStats(const core::BaseEnemy& kind, int level, std::string_view modeMap);

/// Where the marker of an enemy out of view stands: on the nearer edge, and the higher the farther off it is.
engine::Vec2 markerPlace(float enemyX, float cameraX, float halfView);

}  // namespace enemies
