/*
 * Measures how fast the game runs in a heavy fight, with Google Benchmark. Two benchmarks share a
 * Brawl, whose constructor prepares and warms up the battle before any timing starts, and whose
 * step() tops up the crowd, presses the keys and advances the game by one step. One times the step
 * alone, the other the step and the drawing. The third lets auto-play win a whole level and
 * compares game time with the time it took.
 */
#include "battle/hero/hero.hpp"
#include "battle/pickups/coin.hpp"
#include "bench.hpp"
#include "enemies/enemy.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

namespace {

/// A hero who cannot fall, swinging and casting in a crowd of forty that is refilled as it dies.
class Brawl {
 public:
  Brawl() {
    constexpr int warmUpSeconds = 60;
    playtest::prepareVeteran(driver, heroLevel);
    playtest::enterLevel(driver, {});
    playtest::holdWaves();
    battle::PlayerControl::Instance->hp = battle::PlayerControl::Instance->_hp = 1e12f;
    // Never released, so the hero keeps attacking through the warm-up and the measurement alike.
    driver.key(engine::Key::space, true);
    // The pools are warmed by a larger crowd than the one that is measured.
    crowd_.resize(3 * crowdSize);
    // 60 seconds of game time with 120 enemies, of which the next loop removes 80.
    for (int i = 0; i < warmUpSeconds * engine::Time::stepsPerSecond; ++i) step();
    for (; crowd_.size() > crowdSize; crowd_.pop_back()) crowd_.back()->Des();
  }

  void step() {
    constexpr std::array kinds{"E1", "E15", "E10", "E14", "E11", "E10Giant", "E2",
                               "E3", "E4",  "E5",  "E7",  "E8",  "E9",       "E12"};
    engine::Random& random = driver.world().random();
    for (std::size_t i = 0; i < crowd_.size(); ++i) {
      if (crowd_[i] && !crowd_[i]->dead()) continue;
      // The kind depends on the slot, so the mix stays the same however often enemies die: of 14
      // kinds in 40 slots, the first twelve appear three times and the last two twice.
      crowd_[i] = playtest::spawnEnemy(driver, kinds[i % kinds.size()], random.range(-8.f, 8.f), heroLevel);
    }
    const bool casts = driver.world().time().frame % 20 == 0;
    // Down for one frame in 20 and up for the other 19, so that each cast is a new press.
    for (const engine::Key skill : {engine::Key::x, engine::Key::c, engine::Key::v}) driver.key(skill, casts);
    // He hardly walks, so the coins are gathered for him.
    if (driver.world().time().frame % 180 == 0) {
      for (battle::goldControl* coin : driver.world().stage().findAll<battle::goldControl>()) coin->Des();
    }
    driver.step();
  }

  // Declared before the crowd, and so destroyed after the references to enemies that live in its
  // world.
  playtest::Driver driver;

 private:
  static constexpr int heroLevel = 20;
  static constexpr std::size_t crowdSize = 40;

  std::vector<engine::Ref<enemies::EnemyBase>> crowd_;
};

void stepWith40Enemies(benchmark::State& state) {
  Brawl brawl;
  // Counted after the warm-up, so that the counter shows only what the measured steps add.
  const auto objects = static_cast<double>(brawl.driver.world().objectCount());
  bench::timeEach(state, [&] { brawl.step(); });
  state.counters["objects_made"] = static_cast<double>(brawl.driver.world().objectCount()) - objects;
}
// A fixed number of rounds keeps the percentile comparable between runs: it is entry 3564 of the
// 3600 sorted times.
BENCHMARK(stepWith40Enemies)->Iterations(3600)->Unit(benchmark::kMillisecond);

void drawWith40Enemies(benchmark::State& state) {
  Brawl brawl;
  // One frame is drawn ahead, to keep the cost of the first drawing out of the timing.
  brawl.driver.draw();
  int mostCalls = 0;
  bench::timeEach(state, [&] {
    brawl.step();
    brawl.driver.draw();
    mostCalls = std::max(mostCalls, brawl.driver.drawCalls());
  });
  state.counters["draw_calls"] = mostCalls;
}
// Real time counts here, as time spent waiting in a draw would not show up as processor time.
BENCHMARK(drawWith40Enemies)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

void levelWonByAutoPlay(benchmark::State& state) {
  playtest::Driver driver;
  playtest::prepareVeteran(driver, 12);
  playtest::armAutoPlay(driver);
  playtest::enterLevel(driver, {core::Mode::normal, 9});
  const double start = driver.world().time().unscaledNow();
  for ([[maybe_unused]] auto round : state) driver.waitUntil(playtest::battleIsOver, 200);
  // A rate is divided by the measured time, so 90 seconds of battle played in 1.5 seconds give 60.
  state.counters["times_real_time"] = {driver.world().time().unscaledNow() - start,
                                       benchmark::Counter::kIsRate};
}
// Once only, because the battle is over after the first round and a second would have nothing left
// to play.
BENCHMARK(levelWonByAutoPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
