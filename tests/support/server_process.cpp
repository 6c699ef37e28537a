/*
 * Starts the server that lies beside the running test program, takes its address from the first
 * line it prints, and kills it at the end.
 */
#include "support/server_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/storage/files.hpp"

namespace support {

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ashen-vigil-server");
  arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0"});
  // These point into the strings of `arguments`, which must stay unchanged until the spawn.
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const platform::Descriptor output(ends[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int failure = posix_spawn(&process_, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, the read below would never end if the server died
  // silently.
  close(ends[1]);

  std::string line;
  for (char letter; read(output.number(), &letter, 1) == 1 && letter != '\n';) line += letter;
  if (failure || line.empty()) throw std::runtime_error("the server did not start");
  // Takes what follows the last space: "on host:80" gives "host:80". Without a space, npos + 1
  // wraps to 0 and the whole line is kept.
  address_ = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

}  // namespace support
