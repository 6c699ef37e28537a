#include <cstdlib>

#include "bench.hpp"
#include "engine/physics/collider.hpp"
#include "playtest/driver.hpp"

namespace {

/// The real program, from its start until it has drawn the title and quit, on a new save.
void titleOnScreen(benchmark::State& state) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ashen-vigil");
  setenv("GAME", program.c_str(), 1);
  bench::timeEach(state, [&] {
    const char* run =
        R"(d=$(mktemp -d) && SDL_VIDEODRIVER=offscreen "$GAME" --data-dir "$d" --frames 1 2>/dev/null && rm -r "$d")";
    if (std::system(run) != 0) state.SkipWithError("the game did not start");
  });
}
BENCHMARK(titleOnScreen)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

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
