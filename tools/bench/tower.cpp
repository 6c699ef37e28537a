#include <fstream>

#include "bench.hpp"
#include "core/keys.hpp"
#include "core/loading_screen.hpp"
#include "full_floor.hpp"

namespace {

/// The most memory that this process has held since it last asked.
double takePeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  std::ofstream("/proc/self/clear_refs") << 5;
  return kilobytes / 1024;
}

/// Stops the run if the staged floor has turned into something else.
bool stillStaged(benchmark::State& state, const bench::FullFloor& floor) {
  const std::string fault = floor.fault();
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  return fault.empty();
}

void stepOnAFullFloor(benchmark::State& state) {
  playtest::Driver driver;
  bench::FullFloor floor(driver);
  floor.fill();
  int fewest = bench::FullFloor::crowdSize;
  double alive = 0;
  bench::timeEach(state, [&] {
    floor.step();
    fewest = std::min(fewest, floor.enemiesAlive());
    alive += floor.enemiesAlive();
  });
  state.counters["fewest_enemies"] = fewest;
  state.counters["mean_enemies"] = alive / static_cast<double>(state.iterations());
  stillStaged(state, floor);
}
BENCHMARK(stepOnAFullFloor)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// From the first frame of the fight on, as the crowd gathers, so the worst frame shows what a first use
/// costs.
void frameOnAFullFloor(benchmark::State& state) {
  takePeakMegabytes();
  playtest::Driver driver;
  bench::FullFloor floor(driver);
  driver.draw();
  int mostCalls = 0;
  bench::timeEach(state, [&] {
    floor.step();
    driver.draw();
    mostCalls = std::max(mostCalls, driver.drawCalls());
  });
  state.counters["draw_calls"] = mostCalls;
  state.counters["peak_MB"] = takePeakMegabytes();
  state.counters["objects"] = static_cast<double>(driver.world().objectCount());
  stillStaged(state, floor);
}
BENCHMARK(frameOnAFullFloor)->Iterations(1500)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Between the menu and the tower, up to the new scene's first picture; the loading screen's own frames come
/// on top.
void sceneChangeWithItsTextures(benchmark::State& state) {
  playtest::Driver driver;
  bench::FullFloor floor(driver);
  driver.draw();
  bench::timeEach(state, [&] {
    const bool inMenu = driver.world().sceneName() == core::scenes::menu;
    const std::string_view next = inMenu ? core::scenes::tower : core::scenes::menu;
    core::LoadingControl::Instance->goTo(next);
    driver.waitForScene(next);
    driver.draw();
  });
}
BENCHMARK(sceneChangeWithItsTextures)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
