#include "platform/desktop/launch.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "engine/base/log.hpp"

namespace platform {

bool launch(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (const int failure = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    engine::log::warning("Cannot start {}: {}", command[0], std::generic_category().message(failure));
    return false;
  }
  // A browser may outlive the game, so nobody joins this.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform
