#pragma once

namespace platform {
class Settings;
}

namespace core {

/// Stores the settings as they now are and leaves the menu for the title scene, which rebuilds the game from
/// them.
void restartAtTitle(platform::Settings& settings);

}  // namespace core
