/*
 * Runs one named trial for a row of seeds and prints the errors of each. An exception counts as an
 * error of its seed and doesn't stop the next. The exit code is 0 only if no error was logged in
 * the whole run.
 */
#include <CLI/CLI.hpp>
#include <optional>

#include "engine/base/log.hpp"
#include "trials.hpp"

int main(int argc, char** argv) try {
  struct Trial {
    void (*run)(std::uint64_t seed, long length);
    int seeds;
    long length;
  };
  // The numbers are the defaults for seeds and length: monkey runs 20 seeds of length 50,000, the
  // others one seed each.
  const std::map<std::string, Trial> trials{{"monkey", {soak::runMonkey, 20, 50'000}},
                                            {"kills", {soak::runKills, 1, 200}},
                                            {"saves", {soak::runDamagedSaves, 1, 10'000}},
                                            {"fuzz", {soak::runFuzzing, 1, 20'000}},
                                            {"battles", {soak::runBattles, 1, 50}}};
  std::string name;
  std::uint64_t firstSeed = 1;
  std::optional<int> seeds;
  std::optional<long> length;
  CLI::App arguments("Long trials of the real game. Any logged error fails them.");
  // The check admits only the names in the map, so the lookup below finds its trial.
  arguments.add_option("trial", name)->required()->check(CLI::IsMember(trials));
  arguments.add_option("--seed", firstSeed, "The first seed");
  arguments.add_option("--seeds", seeds, "How many seeds to run");
  arguments.add_option("--length", length, "Frames, kills, rounds or battles for each seed");
  CLI11_PARSE(arguments, argc, argv);

  engine::log::setLevel(engine::log::Level::error);
  const Trial& trial = trials.at(name);
  for (int i = 0; i < seeds.value_or(trial.seeds); ++i) {
    // Seeds follow each other: --seed 5 with --seeds 3 runs 5, 6 and 7.
    const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
    // The log's count runs on through all seeds, so each seed's own errors are the difference.
    const int errorsBefore = engine::log::errorCount();
    try {
      trial.run(seed, length.value_or(trial.length));
    } catch (const std::exception& failure) {
      // Logging is what makes the failure count, both in the line printed below and in the exit
      // code.
      engine::log::error("{}", failure.what());
    }
    fmt::print("{}, seed {}: {} errors\n", name, seed, engine::log::errorCount() - errorsBefore);
    // Shows each result at once, also when the output goes to a file or a pipe.
    std::fflush(stdout);
  }
  return engine::log::errorCount() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
  engine::log::error("{}", failure.what());
  return 1;
}
