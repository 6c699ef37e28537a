// Fights the saves that the balance bot kept before its tries at the gates again and again, each time on
// another seed, and tells how often the hero won at each of his levels: how fast a boss's odds climb with
// him, and how often luck alone lets through a hero who came too early.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <climits>
#include <map>
#include <thread>

#include "balance/fight.hpp"
#include "engine/base/log.hpp"

namespace {

namespace fs = std::filesystem;
using balance::Map;

/// One fight, as plain bytes for the pipe.
struct Fight {
  std::optional<core::Mode> mode;
  int number = 0;
  int heroLevel = 0;
  bool won = false;
  int seconds = 0;    ///< Of the last wave.
  float foeLeft = 0;  ///< The share of its health that the strongest foe kept, in a lost fight.
};
static_assert(std::is_trivially_copyable_v<Fight> && sizeof(Fight) <= PIPE_BUF);

void writeAll(int pipe, const Fight& fight) {
  if (write(pipe, &fight, sizeof fight) != sizeof fight)
    throw std::system_error(errno, std::generic_category());
}

/// Seeds far from those of the careers, so that no fight replays the bot's own, and apart for each save: with
/// the same few seeds for all, every save would meet the same draws, and the odds would be those of a few
/// fights. They are scrambled, since the draws of seeds that lie evenly apart are not as unlike as they
/// should be: the first tries at Hrimgar were won 1.3 times in a hundred on such seeds, and 1.9 on scrambled
/// ones.
std::uint64_t fightSeed(const fs::path& save, int round) {
  const std::uint64_t apart = std::hash<std::string>{}(save.filename().string()) >> 24;
  std::uint64_t seed = 1'000'003ULL * static_cast<unsigned>(round) + apart + 0x9e3779b97f4a7c15ULL;
  seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9ULL;
  seed = (seed ^ (seed >> 27)) * 0x94d049bb133111ebULL;
  return seed ^ (seed >> 31);
}

[[noreturn]] void fightInChild(const fs::path& save, const Map& map, int fights, int pipe) {
  try {
    for (int round = 1; round <= fights; ++round) {
      const fs::path copy = fs::temp_directory_path() / fmt::format("gate-odds-{}", getpid());
      fs::remove_all(copy);
      fs::copy(save, copy, fs::copy_options::recursive);
      {
        playtest::Driver driver({.dataFolder = copy, .seed = fightSeed(save, round)});
        balance::enterMap(driver, map);
        const balance::Battle battle = balance::watchBattle(driver);
        writeAll(pipe, {map.mode, map.number, battle.heroLevel, battle.won, battle.lastWaveSeconds,
                        battle.foeLeft});
      }
      fs::remove_all(copy);
    }
  } catch (const std::exception& failure) {
    engine::log::error("{}: {}", save.filename().string(), failure.what());
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

/// A lost fight that left the foe below this share of its health came near. A door that luck opens once in
/// thousands of fights may not open in a few thousand, but how often it comes near shows how shut it is.
constexpr float nearly = 0.25f;

struct Tally {
  int fights = 0;
  int near = 0;  ///< Lost, with the foe below `nearly`.
  std::vector<int> wonSeconds;
};

/// The fights that the children have written so far. The pipe does not block, and holds a few thousand: the
/// children stop at a full one until it is read.
void drain(int reading, std::vector<Fight>& fights) {
  for (Fight fight; read(reading, &fight, sizeof fight) == sizeof fight;) fights.push_back(fight);
}

/// Reads the pipe until a child ends, and tells whether it ended well.
bool awaitChild(int reading, std::vector<Fight>& fights) {
  constexpr int milliseconds = 100;
  for (;;) {
    drain(reading, fights);
    int status = 0;
    const pid_t ended = waitpid(-1, &status, WNOHANG);
    if (ended > 0) return status == 0;
    if (ended < 0) return false;  // No child is left to wait for.
    pollfd ready{.fd = reading, .events = POLLIN, .revents = 0};
    poll(&ready, 1, milliseconds);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  fs::path saves;
  int fights = 20;
  unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
  std::string instead;
  CLI::App arguments("Fights the saves kept by `balance-bot --keep-gates` again, and tells the hero's odds.");
  arguments.add_option("--saves", saves, "The folder of the saves")
      ->required()
      ->check(CLI::ExistingDirectory);
  arguments.add_option("--fights", fights, "How many times to fight each save")->check(CLI::Range(1, 1000));
  arguments.add_option("--jobs", jobs, "How many fights at once")->check(CLI::Range(1U, 256U));
  arguments.add_option("--map", instead, "Fight this map instead of the gate, as in \"god 1\"");
  CLI11_PARSE(arguments, argc, argv);
  engine::log::setLevel(engine::log::Level::error);

  std::optional<Map> other;
  if (!instead.empty()) {
    other = balance::parseMap(instead);
    if (!other) throw std::runtime_error("no such map: " + instead);
  }

  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category());
  const auto [reading, writing] = ends;
  if (fcntl(reading, F_SETFL, O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category());
  std::vector<Fight> fought;
  unsigned running = 0;
  bool completed = true;
  for (const auto& entry : fs::directory_iterator(saves)) {
    const auto gate = balance::readGateSave(entry.path().filename().string());
    if (!gate) continue;
    if (running == jobs) {
      completed = awaitChild(reading, fought) && completed;
      --running;
    }
    if (fork() == 0) {
      close(reading);
      fightInChild(entry.path(), other.value_or(gate->second), fights, writing);
    }
    ++running;
  }
  close(writing);
  for (; running > 0; --running) completed = awaitChild(reading, fought) && completed;
  drain(reading, fought);

  std::map<std::pair<std::string, int>, Tally> tallies;
  for (const Fight& fight : fought) {
    Tally& tally = tallies[{Map{fight.mode, fight.number}.name(), fight.heroLevel}];
    ++tally.fights;
    if (fight.won) tally.wonSeconds.push_back(fight.seconds);
    if (!fight.won && fight.foeLeft < nearly) ++tally.near;
  }

  fmt::print("{:<12} {:>5} {:>6} {:>6} {:>7} {:>6}  {}\n", "map", "hero", "fights", "won", "share", "near",
             "won in (s)");
  for (auto& [key, tally] : tallies) {
    std::ranges::sort(tally.wonSeconds);
    const auto& won = tally.wonSeconds;
    const std::string seconds =
        won.empty() ? "" : fmt::format("{} / {} / {}", won.front(), won[won.size() / 2], won.back());
    fmt::print("{:<12} {:>5} {:>6} {:>6} {:>6.1f}% {:>6}  {}\n", key.first, key.second, tally.fights,
               won.size(), 100.0 * static_cast<double>(won.size()) / tally.fights, tally.near, seconds);
  }
  return completed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  engine::log::error("{}", failure.what());
  return EXIT_FAILURE;
}
