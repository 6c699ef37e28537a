#include "bench.hpp"
#include "playtest/shortcuts.hpp"

namespace {

/// The first load of a run, which parses the scene's files, up to the end of its first frame.
void menuSceneLoad(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) {
    state.PauseTiming();
    auto driver = std::make_unique<playtest::Driver>();
    playtest::prepareReturningPlayer(*driver);
    driver->tap("tabtostartControl.DownNow");
    state.ResumeTiming();
    driver->waitForScene("Menu");
    state.PauseTiming();
    driver.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(menuSceneLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
