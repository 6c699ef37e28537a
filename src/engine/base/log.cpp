/*
 * Sends messages to one shared logger on standard error, and counts the errors among them.
 */
#include "engine/base/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>

namespace engine::log {
namespace {

std::atomic<int> errors = 0;

spdlog::logger& logger() {
  // Built on first use, which the language guards against two threads arriving at once.
  static spdlog::logger instance = [] {
    spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%^%l%$: %v");
    return made;
  }();
  return instance;
}

spdlog::level::level_enum convert(Level level) {
  // Must keep the order of `Level`, whose value is the index here.
  constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                              spdlog::level::err};
  return levels.at(static_cast<std::size_t>(level));
}

}  // namespace

void write(Level level, std::string_view message) {
  if (level == Level::error) ++errors;
  // The message goes in as finished text, so braces in it aren't read as a format.
  logger().log(convert(level), message);
}

void setLevel(Level level) { logger().set_level(convert(level)); }

int errorCount() { return errors; }

}  // namespace engine::log
