#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace platform {

/// Starts a program from the PATH with these arguments, as they are and through no shell, and does not wait
/// for it. A failure is logged.
bool launch(std::vector<std::string> command);

/// How a program that was waited for ended.
struct Finished {
  int status;          ///< Its exit status; -1 if a signal ended it.
  std::string output;  ///< All that it wrote to its standard output and error.
};

/// Starts a program as `launch` does, with nothing on its standard input, and waits for it, at most `limit`,
/// or until `stop` is requested. None if it could not start (which is not logged, for some programs may well
/// be missing) or had to be stopped for taking longer.
std::optional<Finished> run(std::vector<std::string> command, std::chrono::milliseconds limit,
                            const std::stop_token& stop = {});

}  // namespace platform
