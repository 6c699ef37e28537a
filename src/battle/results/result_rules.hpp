#pragma once

#include <array>
#include <optional>

#include "core/levels.hpp"
#include "engine/base/random.hpp"

// What the end of a battle earns and opens.
namespace battle {

/// Which of the three missions are met: the battle itself, then time and health, or the tower's two of
/// health.
using Stars = std::array<bool, core::starsPerLevel>;

/// A level's stars after a win with that much left of the clock and of the damage allowed. None is ever lost.
Stars starsAfterWin(const Stars& before, int secondsLeft, float damageLeft);

/// The level that a win selects. The last of "easy" and of "hellgate" lead nowhere.
std::optional<core::Level> levelAfter(core::Level won);
/// Whether a win opens `next`, given the highest open level of its own mode and of the mode of `next`.
bool opensLevel(core::Level won, core::Level next, int highestOpen, int highestOpenOfNext);

/// Whether the tower has a map for the floor above `floor` (from 0).
constexpr bool hasFloorAbove(int floor) { return floor + 1 < core::builtTowerFloors; }

/// Whether the store has a product for the pieces of a gear set.
constexpr bool isSetOnSale(int set) { return set >= 0 && set <= 2; }

/// The tips, by their numbers.
enum class Tip { dash, upgrade, buyGear, stackBoosts, timeBoost, buyGold };

/// What the tips look at.
struct Habits {
  int dashes = 0;  ///< In this battle.
  int level = 1;
  float upgrades = 0;  ///< Of the four stats together.
};

/// The tip to show once one is due; often none.
std::optional<Tip> drawTip(const Habits& habits, engine::Random& random);

}  // namespace battle
