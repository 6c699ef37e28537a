#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench.hpp"
#include "engine/physics/collider.hpp"
#include "playtest/driver.hpp"

namespace {

/// The real program on a new save, from its start until it says that the title is on screen.
void titleOnScreen(benchmark::State& state) {
  setenv("GAME", std::filesystem::read_symlink("/proc/self/exe").replace_filename("ashen-vigil").c_str(), 1);
  for ([[maybe_unused]] auto round : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> log(
        popen(  // NOLINT(bugprone-command-processor): the command line is a constant.
            R"(d=$(mktemp -d); SDL_VIDEODRIVER=offscreen "$GAME" --data-dir $d --frames 1 --verbose 2>&1; rm -r $d)",
            "r"),
        pclose);
    bool shown = false;
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), log.get());) {
      if (!std::strstr(line.data(), "first frame")) continue;
      shown = true;
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!shown) return state.SkipWithError("the game did not start");
  }
}
BENCHMARK(titleOnScreen)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void stepWith500SpritesAnd100Bodies(benchmark::State& state) {
  playtest::Driver driver;
  engine::World& world = driver.world();
  const auto bodies = world.instantiate("gallery/crowd").findAll<engine::Rigidbody>();
  bench::timeEach(state, [&] {
    for (engine::Rigidbody* body : bodies) {
      if (body->velocity.y == 0) body->velocity.y = world.random().range(4.f, 12.f);
    }
    world.step();
  });
}
BENCHMARK(stepWith500SpritesAnd100Bodies)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
