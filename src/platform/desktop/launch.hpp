#pragma once

#include <string>
#include <vector>

namespace platform {

/// Starts a program from the PATH with these arguments, as they are and through no shell, and does not wait
/// for it. A failure is logged.
bool launch(std::vector<std::string> command);

}  // namespace platform
