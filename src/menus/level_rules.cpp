/*
 * Works out what the menus show for a level: its label, its pay, the gear kind of its drops and
 * the prize of a star chest. The functions keep no state, so equal arguments give equal results.
 */
#include "menus/level_rules.hpp"

#include <fmt/core.h>

#include "equipment/gear/gear.hpp"
#include "menus/goods.hpp"

namespace menus {

namespace {

// By mode.
constexpr std::array chestLevels{3, 10, 20, 35, 50};

std::size_t indexOf(core::Mode mode) { return static_cast<std::size_t>(mode); }

}  // namespace

std::string levelLabel(int number) {
  // With ten levels to a world, 17 gives 16 / 10 + 1 = 2 and 16 % 10 + 1 = 7. Taking 1 off first
  // keeps level 10 in world 1, as "1-10".
  return fmt::format("{}-{}", (number - 1) / core::levelsPerWorld + 1,
                     (number - 1) % core::levelsPerWorld + 1);
}

core::Level wrapped(core::Level level) {
  if (level.number <= core::levelsPerMode) return level;
  // However far the number runs past the end, the result is level 1.
  return {core::modes[std::min(indexOf(level.mode) + 1, core::modes.size() - 1)], 1};
}

// By the level's number within its mode, as the win pays it; the balance of every mode was struck on that.
int winGold(core::Level level) { return core::levelGoldBonus(level.number); }

int winExperience(core::Level level) { return core::levelExperienceBonus(level.number); }

float boostedExperience(float amount, float percent, float scale) {
  return amount * (1 + percent / 100) * scale;
}

std::optional<int> gearKind(core::BaseRewardedEndGame::Rewared reward) {
  using enum core::BaseRewardedEndGame::Rewared;
  switch (reward) {
    case weapon:
      return equipment::kind::weapon;
    case armor:
      return equipment::kind::body;
    case helmet:
      return equipment::kind::helmet;
    case ring:
      return equipment::kind::ring;
    case wing:
      return equipment::kind::wing;
    default:
      return std::nullopt;
  }
}

ChestPrize chestPrize(const core::BaseGame& attackCurve, core::Mode mode, int world, int threshold) {
  // Worlds count from 0 here. Dividing as float keeps the fraction: world 0 with threshold 15
  // weighs 1.5, and world 1 weighs 3.
  const float weight = static_cast<float>((world + 1) * threshold) / 10;
  const int wholeGems = threshold / 2;
  return {goldValue(attackCurve, chestLevels[indexOf(mode)], weight), static_cast<float>(wholeGems)};
}

}  // namespace menus
