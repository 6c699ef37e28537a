#pragma once

#include "engine/base/run_static.hpp"

namespace menus {

/// The power-ups that go with the battle just paid for: the level-start popup hands over what was armed on it
/// when its play button takes the stamina (`PopUpSlLevelControl::payForBattle`). The hero spends them as it
/// starts.
struct PowerUpControl {
  static inline engine::RunStatic<bool> powerUpAttack, powerUpDefense, powerUpHealths, AutoPlay;
};

}  // namespace menus
