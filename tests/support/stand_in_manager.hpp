#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/temporary_folder.hpp"

namespace support {

/// The user's service manager, played by two small scripts at the front of the PATH for as long as this
/// lives, so that no test hands a timer to the real one. A timer is a file named as its unit, which holds
/// the time of the calendar that it waits for and the command, one argument a line. The stand-ins fail as
/// the real ones do: a second timer of one name is refused, and stopping one that isn't there is an error,
/// unless a pattern names it.
class StandInManager {
 public:
  /// Where a stuck bus makes it wait far longer than anybody should.
  enum class Hang { never, commands, always };

  /// `state` is what it answers when asked how it is, unless it hangs there too.
  explicit StandInManager(const std::string& state = "running", Hang hang = Hang::never)
      : oldPath_(pathNow()) {
    std::filesystem::create_directory(timers());
    // Each stand-in that hangs notes its process, so that a test can see that it was ended.
    const std::string hanging = R"(echo $$ >>"$STAND_IN_TIMERS/../hung"; exec sleep 600)";
    write("systemctl", R"(#!/bin/sh
[ "$1" = --user ] || exit 2
case "$STAND_IN_HANG.$2" in always.*|commands.stop) )" +
                           hanging + R"( ;; esac
case "$2" in
  is-system-running) printf '%s\n' "$STAND_IN_STATE"; [ "$STAND_IN_STATE" = running ] ;;
  stop) shift 2; status=0
    for unit; do
      case "$unit" in
        *'*'*) (cd "$STAND_IN_TIMERS" && rm -f -- $unit) ;;
        *) rm -- "$STAND_IN_TIMERS/$unit" 2>/dev/null || { echo "Unit $unit not loaded." >&2; status=5; } ;;
      esac
    done
    exit $status ;;
  *) exit 2 ;;
esac
)");
    write("systemd-run", R"(#!/bin/sh
[ -n "$STAND_IN_HANG" ] && { )" +
                             hanging + R"(; }
when=
while [ "$1" != -- ]; do
  case "$1" in
    --unit=*) unit=${1#--unit=} ;;
    --on-calendar=*) when=${1#--on-calendar=} ;;
    --user|--quiet|--collect|--description=*|--timer-property=*) ;;
    *) echo "systemd-run: unknown $1" >&2; exit 1 ;;
  esac
  shift
done
shift
timer="$STAND_IN_TIMERS/$unit.timer"
[ -e "$timer" ] && { echo "Unit $unit.timer was already loaded" >&2; exit 1; }
printf '%s\n' "$when" "$@" >"$timer"
)");
    setenv("STAND_IN_STATE", state.c_str(), 1);
    setenv("STAND_IN_HANG", std::array{"", "commands", "always"}.at(static_cast<std::size_t>(hang)), 1);
    setenv("STAND_IN_TIMERS", timers().c_str(), 1);
    setenv("PATH", (folder_.path().string() + ":" + oldPath_).c_str(), 1);
  }
  StandInManager(const StandInManager&) = delete;
  ~StandInManager() { setenv("PATH", oldPath_.c_str(), 1); }

  /// A timer as an earlier run would have left it.
  void hold(const std::string& unit, const std::vector<std::string>& words) const {
    std::ofstream timer(timers() / unit);
    for (const std::string& word : words) timer << word << '\n';
  }

  /// The processes of the stand-ins that hung.
  std::vector<pid_t> hung() const {
    std::vector<pid_t> found;
    std::ifstream lines(folder_ / "hung");
    for (pid_t process = 0; lines >> process;) found.push_back(process);
    return found;
  }

  /// Each pending timer's unit, with its calendar time and then its command.
  std::map<std::string, std::vector<std::string>> pending() const {
    std::map<std::string, std::vector<std::string>> found;
    for (const auto& timer : std::filesystem::directory_iterator(timers())) {
      std::ifstream lines(timer.path());
      auto& words = found[timer.path().filename()];
      for (std::string line; std::getline(lines, line);) words.push_back(line);
    }
    return found;
  }

 private:
  /// The search path that the stand-ins go in front of; none is an empty one.
  static std::string pathNow() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
  }

  std::filesystem::path timers() const { return folder_ / "timers"; }

  void write(const std::string& name, const std::string& script) const {
    std::ofstream(folder_ / name) << script;
    chmod((folder_ / name).c_str(), 0700);
  }

  TemporaryFolder folder_;
  std::string oldPath_;
};

}  // namespace support
