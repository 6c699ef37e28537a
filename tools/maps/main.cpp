// The map generator: expands the table of levels, or tries out one set of the generator's inputs.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "maps/expansion.hpp"
#include "maps/map_text.hpp"
#include "maps/wave_generator.hpp"

namespace {

namespace fs = std::filesystem;

void expandTable(engine::Content& content, const fs::path& assets) {
  const auto& table = engine::loadRecord<maps::LevelTable>(content, "levels");
  for (const auto& [path, text] : maps::expand(table, maps::tiersFrom(content))) {
    fs::create_directories((assets / path).parent_path());
    // The flush makes the write happen before the stream is tested. Without it, a full disk could
    // show up first in the destructor, which reports nothing.
    if (!(std::ofstream(assets / path) << text << std::flush))
      throw std::runtime_error("cannot write " + path);
    fmt::print("wrote assets/{}\n", path);
  }
}

// The generator's log goes to stderr and the YAML to stdout, so the waves can be redirected into a
// file by themselves.
void tryOut(engine::Content& content, const fs::path& inputs, std::uint64_t seed) {
  maps::GeneratorMap generator;
  engine::read(engine::Value::load(inputs, inputs.string()), {content}, generator);
  battle::WaveManager map;
  // The generator keeps a plain pointer, so the manager must live until GeneratiorMap returns.
  generator.w = &map;
  engine::Random random(seed);
  fmt::print(stderr, "{}", generator.GeneratiorMap(random));
  // In sample mode the generator returns before it touches the list, and there are no waves to
  // print.
  if (!map.listWave.empty())
    fmt::print("    level: {}\n    listWave:\n{}", map.level, maps::wavesText(map.listWave));
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App options("Expands assets/levels.yaml into the maps and their reward tables.");
  fs::path inputs;
  std::uint64_t seed = 1;
  options
      .add_option("--try", inputs, "Instead, print the waves made of a YAML file of GeneratorMap's fields")
      ->check(CLI::ExistingFile);
  options.add_option("--seed", seed, "The seed for --try");
  CLI11_PARSE(options, argc, argv);
  // The assets are found beside the executable, whatever the working directory is.
  const fs::path folder = fs::canonical("/proc/self/exe").parent_path();
  engine::Content content(folder / "assets", folder / "atlases");
  // Without --try the path stays empty, which selects the expansion; the seed then has no effect.
  inputs.empty() ? expandTable(content, folder / "assets") : tryOut(content, inputs, seed);
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
