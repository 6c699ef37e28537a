/*
 * Plays several careers at once, one child process for each seed, and gathers their battles in the
 * parent through a shared pipe. The parent alone prints progress, writes the table and the chart,
 * and judges the targets. The exit code is a success only if each child ended well and each target
 * was met.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <fstream>

#include "balance/bot.hpp"
#include "balance/report.hpp"
#include "balance/targets.hpp"
#include "engine/base/log.hpp"

namespace {

using balance::Battle;
using balance::Career;

// Several processes share one pipe, so a battle must go through in one piece.
static_assert(std::is_trivially_copyable_v<Battle> && sizeof(Battle) <= PIPE_BUF);

// For system calls that report failure by a negative result. It has to wrap the call directly, as
// another call in between could change `errno`.
int checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// Leaves by `_exit` on both paths, so a child never returns into the parent's loop and doesn't
// flush output buffers it inherited.
[[noreturn]] void playInChild(const balance::Plan& plan, int pipe) {
  try {
    balance::playCareer(
        plan, [&](const Battle& battle) { checked(static_cast<int>(write(pipe, &battle, sizeof battle))); });
  } catch (const std::exception& failure) {
    engine::log::error("seed {}: {}", plan.seed, failure.what());
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

/// Plays each career in a process of its own, since a process holds one game. False if one broke off.
bool playAll(std::vector<Career>& careers, core::Mode through, const std::filesystem::path& folder,
             const std::filesystem::path& gates, const std::vector<std::filesystem::path>& resumed) {
  std::array<int, 2> ends{};
  checked(pipe(ends.data()));
  const auto [reading, writing] = ends;
  for (const Career& career : careers) {
    const std::uint64_t seed = career.seed;
    // The remainder deals the saves out in turn: with three saves, seeds 1, 2 and 3 take those at
    // 1, 2 and 0, and seed 4 starts again at 1.
    const std::filesystem::path resume = resumed.empty() ? "" : resumed[seed % resumed.size()];
    if (checked(fork()) == 0)
      playInChild({seed, through, folder / fmt::format("seed{}", seed), gates, resume}, writing);
  }
  // The parent must give up its own writing end, or the read below would never see the end of the
  // pipe. That end comes when the last child has exited.
  close(writing);
  for (Battle battle; read(reading, &battle, sizeof battle) == sizeof battle;) {
    // The search always finds a career, because the children were given their seeds from this same
    // list.
    std::ranges::find(careers, battle.seed, &Career::seed)->battles.push_back(battle);
    fmt::print("{}\n", balance::progressLine(battle));
    std::fflush(stdout);
  }
  close(reading);
  bool completed = true;
  // Children are collected only after the pipe is drained; waiting first could hang on a child
  // blocked by a full pipe. A status other than 0 covers both a failed exit and a death by signal.
  // The loop ends when no child is left.
  for (int status = 0; wait(&status) > 0;) completed = completed && status == 0;
  return completed;
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  if (!(std::ofstream(file) << text)) throw std::runtime_error("can't write " + file.string());
  fmt::print("Wrote {}\n", file.string());
}

}  // namespace

int main(int argc, char** argv) try {
  std::uint64_t firstSeed = 1;
  std::size_t seeds = 3;
  std::string through = "hellgate";
  std::filesystem::path out = "build/balance";
  std::filesystem::path gates;
  CLI::App arguments(
      "A bot plays the whole game from a new save, and is held against the balance's targets.");
  arguments.add_option("--seed", firstSeed, "The first seed");
  arguments.add_option("--seeds", seeds, "How many seeds to play at once")->check(CLI::Range(1, 64));
  arguments.add_option("--through", through, "Stop after this difficulty; the targets beyond it then fail")
      ->check(CLI::IsMember({"normal", "hard", "god", "hellgate"}));
  arguments.add_option("--out", out, "The folder for the table and the chart");
  arguments.add_option(
      "--keep-gates", gates,
      "Keep a save in this folder before each try at a boss or at the first level of a difficulty");
  std::filesystem::path resume;
  arguments
      .add_option(
          "--resume", resume,
          "Go on from the saves kept by --keep-gates in this folder, one for each seed in turn, instead of "
          "from a new save")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(arguments, argc, argv);

  engine::log::setLevel(engine::log::Level::error);
  std::vector<std::filesystem::path> resumed;
  if (!resume.empty()) {
    // Entries whose names don't read as gate saves are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(resume))
      if (balance::readGateSave(entry.path().filename().string())) resumed.push_back(entry.path());
    if (resumed.empty()) throw std::runtime_error("no saves kept at a gate in " + resume.string());
    // A directory is listed in no fixed order; sorting gives a seed the same save on each run over
    // the same folder.
    std::ranges::sort(resumed);
  }
  std::filesystem::create_directories(out);
  std::vector<Career> careers(seeds);
  // Consecutive seeds keep the careers distinct, which matters because battles are matched to
  // careers by seed alone.
  for (Career& career : careers) career.seed = firstSeed++;
  if (!gates.empty()) std::filesystem::create_directories(gates);
  // A career that broke off doesn't stop the report: the battles it did send are still written and
  // judged, but the run ends as a failure.
  bool passed = playAll(careers, core::parseMode(through).value_or(core::modes.back()), out, gates, resumed);

  writeFile(out / "balance.csv", balance::table(careers));
  writeFile(out / "balance.svg", balance::chart(careers));
  for (const balance::Verdict& verdict : balance::judge(careers)) {
    const std::string missed =
        verdict.met ? "" : fmt::format(" (missed by seeds {})", fmt::join(verdict.missedBy, ", "));
    fmt::print("{}  {}{}: {}\n", verdict.met ? "pass" : "FAIL", verdict.target, missed, verdict.figures);
    passed = passed && verdict.met;
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  engine::log::error("{}", failure.what());
  return EXIT_FAILURE;
}
