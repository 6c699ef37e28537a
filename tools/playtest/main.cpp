/*
 * Builds one driver from the command line, then answers standard input line by line until it ends.
 * A command that fails gets an answer and the loop goes on; an exception that reaches main is
 * logged and ends the program with 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/log.hpp"
#include "playtest/commands.hpp"
#include "playtest/driver.hpp"

int main(int argc, char** argv) {
  try {
    playtest::Driver::Options options{.configuration = app::loadConfiguration()};
    // Starts from the default, so leaving out --size keeps it. "640x480" is split at the x, and
    // each half must lie within the range.
    std::pair<int, int> size{options.size.x, options.size.y};
    CLI::App arguments(
        "Plays Ashen Vigil without a window: one JSON command a line in, one answer a line out.");
    arguments.add_option("--data-dir", options.dataFolder, "The folder that holds the saves")->required();
    arguments.add_option("--seed", options.seed, "The seed of every random draw");
    arguments.add_option("--size", size, "The screen, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    arguments.add_option("--now", options.now, "The wall time at the start, such as 2026-03-05T07:08:09Z");
    arguments.add_option("--server", options.configuration.server, "The address of a server for accounts");
    arguments.add_flag_callback(
        "--verbose", [] { engine::log::setLevel(engine::log::Level::debug); }, "Log more");
    // Returns from main for --help and for bad arguments, so nothing below runs then.
    CLI11_PARSE(arguments, argc, argv);
    options.size = {size.first, size.second};

    playtest::Driver driver(std::move(options));
    // Each answer is flushed, because a caller that waits for it before sending the next command
    // would otherwise hang on a full exchange of buffers.
    for (std::string line; std::getline(std::cin, line);)
      std::cout << playtest::answer(driver, line) << '\n' << std::flush;
    return 0;
  } catch (const std::exception& failure) {
    engine::log::error("{}", failure.what());
    return 1;
  }
}
