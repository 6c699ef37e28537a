#pragma once

#include <optional>
#include <string>

#include "core/levels.hpp"
#include "core/tuning.hpp"

// What the level map, the level-start popup and the tower say about a level.
namespace menus {

inline constexpr engine::Color missionYellow{1, 235 / 255.f, 4 / 255.f, 1};

/// "2-7" for 17.
std::string levelLabel(int number);
/// The level itself; one past a mode's end is the first of the next mode, or of the last mode again.
core::Level wrapped(core::Level level);

/// What a win pays on top of the battle's takings, before any boost.
int winGold(core::Level level);
int winExperience(core::Level level);
/// Experience raised by a percent (the worn gear's and the VIP's together), then by the map's scale: what a
/// battle pays for `amount`. Scales such as 1.3 leave it a hair below a whole number: show it rounded.
float boostedExperience(float amount, float percent, float scale);

/// The gear kind of a reward; none for one that is not gear.
std::optional<int> gearKind(core::BaseRewardedEndGame::Rewared reward);

/// What a world's star chest holds.
struct ChestPrize {
  float gold, gems;
};
ChestPrize chestPrize(const core::BaseGame& attackCurve, core::Mode mode, int world, int threshold);

}  // namespace menus
