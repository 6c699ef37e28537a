#pragma once

#include <string>

namespace platform {

/// Tells the player something in a box of its own, over any window, and waits until it is closed. Where there
/// is no display to show it on, nothing is shown.
void showMessageBox(const std::string& title, const std::string& message);

}  // namespace platform
