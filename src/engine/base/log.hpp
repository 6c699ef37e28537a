#pragma once

#include <fmt/core.h>

#include <string_view>

/// The log, written to standard error. Safe from any thread.
namespace engine::log {

enum class Level { debug, info, warning, error };

void write(Level level, std::string_view message);
/// Lines below `level` are dropped; `info` at the start.
void setLevel(Level level);
/// Errors logged since the program started. An error is a fault: play that goes well logs none.
int errorCount();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
