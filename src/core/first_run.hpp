#pragma once

#include "platform/settings.hpp"

namespace core {

/// Writes a new player's defaults, or marks a later run, and flushes. `InitNewPlayer` does this with the
/// title scene.
void prepareRun(platform::Settings& settings);

}  // namespace core
