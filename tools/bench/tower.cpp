#include <fstream>

#include "battle/hero/hero.hpp"
#include "bench.hpp"
#include "core/keys.hpp"
#include "core/loading_screen.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

namespace {

constexpr int topFloor = 19;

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

/// A hero in the red set who cannot fall, and is too weak to thin the crowd quickly.
void enterTopFloor(playtest::Driver& driver) {
  playtest::prepareVeteran(driver, 60);
  using namespace core::keys;
  for (const IntKey& slot : {indexweapon, indexhelmet, indexbody}) driver.settings().set(slot, 11);
  driver.settings().set(indexwing, 0);
  playtest::armAutoPlay(driver);
  playtest::enterTower(driver, topFloor);
  battle::PlayerControl::Instance->OriDamage /= 20;
  battle::PlayerControl::Instance->hp = battle::PlayerControl::Instance->_hp = 1e15f;
}

void stepOnTheTopFloor(benchmark::State& state) {
  playtest::Driver driver;
  enterTopFloor(driver);
  bench::timeEach(state, [&] { driver.step(); });
}
BENCHMARK(stepOnTheTopFloor)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// From the first frame of the fight on, so the worst frame shows what a first use costs.
void frameOnTheTopFloor(benchmark::State& state) {
  takePeakMegabytes();
  playtest::Driver driver;
  enterTopFloor(driver);
  driver.draw();
  int mostCalls = 0;
  bench::timeEach(state, [&] {
    driver.step();
    driver.draw();
    mostCalls = std::max(mostCalls, driver.drawCalls());
  });
  state.counters["draw_calls"] = mostCalls;
  state.counters["peak_MB"] = takePeakMegabytes();
}
BENCHMARK(frameOnTheTopFloor)->Iterations(1500)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Between the menu and the tower, up to the new scene's first picture; the loading screen's own frames come
/// on top.
void sceneChangeWithItsTextures(benchmark::State& state) {
  playtest::Driver driver;
  enterTopFloor(driver);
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
