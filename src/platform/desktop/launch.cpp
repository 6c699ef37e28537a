/*
 * Starts other programs with `posix_spawnp` and either leaves them running or collects what they
 * write. `launch` gives the child to a detached thread that reaps it. `run` ties the child's
 * output to a pipe, reads until the pipe closes, the time is up or a stop is requested, kills the
 * child if reading was cut short, and reaps it in either case. Both start the child through
 * `spawn`, which leaves the reason for a failure in `errno`.
 */
#include "platform/desktop/launch.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include "engine/base/log.hpp"
#include "platform/storage/files.hpp"

namespace platform {
namespace {

/// The arguments as `posix_spawnp` takes them; they point into `command`.
std::vector<char*> argumentList(std::vector<std::string>& command) {
  std::vector<char*> arguments;
  // One place more than the words, for the null pointer that ends the list: `{"xdg-open",
  // address}` gives three entries. The pointers hold only while `command` is left unchanged.
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  return arguments;
}

std::optional<pid_t> spawn(std::vector<std::string>& command, const posix_spawn_file_actions_t* files) {
  std::vector<char*> arguments = argumentList(command);
  pid_t child = 0;
  // `posix_spawnp` returns its error instead of setting `errno`, so it is copied there for
  // `cannotStart`. `command` must hold at least the program's name.
  if (const int failure = posix_spawnp(&child, arguments[0], files, nullptr, arguments.data(), environ)) {
    errno = failure;
    return std::nullopt;
  }
  return child;
}

void cannotStart(const std::string& program) {
  engine::log::warning("Cannot start {}: {}", program, std::generic_category().message(errno));
}

int exitStatus(pid_t child) {
  int status = 0;
  // A signal can interrupt the wait before the child has ended; only then is it repeated.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// What the child writes, until it closes its end, the time is up or a stop is asked for. False if it was cut
/// short.
bool readUntilClosed(const Descriptor& pipe, std::string& output, std::chrono::steady_clock::time_point end,
                     const std::stop_token& stop) {
  // How often a wait that may be stopped looks whether it is.
  constexpr std::chrono::milliseconds glance{10};
  std::array<char, 4096> chunk{};
  for (;;) {
    // Rounded up, so that a last 0.4 ms is waited for as 1 ms and not taken for a time that has
    // run out.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || stop.stop_requested()) return false;
    // With 500 ms left, a wait that can be stopped sleeps 10 ms at a time; with the default token
    // it sleeps the whole 500 ms.
    if (stop.stop_possible()) left = std::min(left, glance);
    pollfd ready{.fd = pipe.number(), .events = POLLIN, .revents = 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    // Nothing came in time. The top of the loop decides whether that was a glance or the end.
    if (polled == 0) continue;
    if (polled < 0) return true;  // Nothing more can be read; the wait for the child tells the rest.
    const ssize_t got = read(pipe.number(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    // A read of 0 bytes means that every copy of the writing end is closed, including those that
    // the child passed on to its own children.
    if (got <= 0) return true;
    output.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

bool launch(std::vector<std::string> command) {
  // With no file actions, the child shares the game's standard streams. The result says only that
  // it started; its exit status is dropped.
  const std::optional<pid_t> child = spawn(command, nullptr);
  if (!child) {
    cannotStart(command[0]);
    return false;
  }
  // A browser may outlive the game, so nobody joins this.
  std::thread([child = *child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

std::optional<Finished> run(std::vector<std::string> command, std::chrono::milliseconds limit,
                            const std::stop_token& stop) {
  const auto begun = std::chrono::steady_clock::now();
  const auto end = begun + limit;
  std::array<int, 2> ends{};
  // Close-on-exec keeps both ends out of other programs started meanwhile. The copies that `dup2`
  // makes below lose the flag, so this child keeps its output.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  const Descriptor reading(ends[0]);
  std::optional<pid_t> child;
  {
    // The game's own writing end is confined to this block: if it were still open during the
    // reading, the pipe would never report its end.
    const Descriptor writing(ends[1]);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, writing.number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, writing.number(), STDERR_FILENO);
    child = spawn(command, &files);
    posix_spawn_file_actions_destroy(&files);
  }
  if (!child) return std::nullopt;

  Finished finished{.status = -1, .output = {}};
  const bool inTime = readUntilClosed(reading, finished.output, end, stop);
  // The child is not reaped yet, so its number cannot have passed to another process. The wait
  // below is needed after a kill too, or a zombie would remain.
  if (!inTime) kill(*child, SIGKILL);
  finished.status = exitStatus(*child);
  if (!inTime) {
    const auto waited =
        std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    engine::log::warning("{} was stopped after {} ms", command[0], waited.count());
    return std::nullopt;
  }
  return finished;
}

}  // namespace platform
