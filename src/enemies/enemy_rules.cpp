/*
 * Works out an enemy's health, damage and experience, and the place of its off-screen marker, from
 * the arguments alone. Wave enemies grow with the level through `core::growth`, whereas minions
 * get fixed health and damage from `minionStat`. Both share one experience curve, whose start
 * depends on the mode.
 */
#include "enemies/enemy_rules.hpp"

#include "core/curves.hpp"
#include "core/numbers.hpp"
#include "core/tuning.hpp"

namespace enemies {
namespace {

/// How far along the experience curve a mode's maps start.
int headStart(std::string_view modeMap) {
  if (modeMap == "easy" || modeMap == "normal") return 2;
  if (modeMap == "god") return 62;
  if (modeMap == "hellgate" || modeMap == "tower") return 92;
  return 32;
}

float experience(const core::BaseEnemy& kind, std::string_view modeMap, int step) {
  const float place = static_cast<float>(headStart(modeMap)) + static_cast<float>(step);
  // With `exp` 10, `scaleE` 1, an easy map and step 3, the place is 2 + 3 = 5 and the result 10 *
  // (5 + 3) / 5 = 16.
  return core::roundEven(kind.exp * (std::pow(place, kind.scaleE) + 3) / 5);
}

float minionStat(float base, float share, float exponent) {
  // A base of 100 with share 0.25 and exponent 0.5 gives 100 * (0.5 + 0.75) = 125. An exponent of
  // 1 gives back the base.
  return core::roundEven(base * (std::pow(share, exponent) + 1 - share));
}

}  // namespace

EnemyStats waveStats(const core::BaseEnemy& kind, int level, std::string_view modeMap, int indexMap) {
  return {core::growth(kind.hp, kind.vH, kind.scaleH, static_cast<float>(level)),
          core::growth(kind.damage, kind.vA, kind.scaleA, static_cast<float>(level)),
          experience(kind, modeMap, indexMap)};
}

EnemyStats summonedStats(const core::BaseEnemy& kind, int level, std::string_view modeMap) {
  // The level takes the place of the map number as the step along the experience curve.
  return {minionStat(kind.hp, kind.vH, kind.scaleH), minionStat(kind.damage, kind.vA, kind.scaleA),
          experience(kind, modeMap, level)};
}

engine::Vec2 markerPlace(float enemyX, float cameraX, float halfView) {
  constexpr float lowest = -1.41f, highest = 2.8f, risePerUnit = 4.2f / 12;
  // Negative while the enemy is inside the view; the clamp then keeps the marker at its lowest. At
  // 12 units past the edge it has risen 4.2, to 2.79, just under the top.
  const float beyondEdge = std::abs(enemyX - cameraX) - halfView;
  return {enemyX < cameraX ? cameraX - halfView : cameraX + halfView,
          std::clamp(lowest + beyondEdge * risePerUnit, lowest, highest)};
}

}  // namespace enemies
