#pragma once

#include "engine/base/run_static.hpp"

namespace menus {

/// The power-ups that are armed for the next battle. The hero spends them as it starts.
struct PowerUpControl {
  static inline engine::RunStatic<bool> powerUpAttack, powerUpDefense, powerUpHealths, AutoPlay;
};

}  // namespace menus
