#include "full_floor.hpp"

#include <set>

#include "battle/hero/hero.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/game_state.hpp"
#include "core/keys.hpp"
#include "enemies/enemy.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

namespace bench {
namespace {

/// How far from the hero the crowd comes on, so that all of it is in view.
constexpr float crowdReach = 7;

}  // namespace

FullFloor::FullFloor(playtest::Driver& driver) : driver_(driver) {
  playtest::prepareVeteran(driver, 60);
  using namespace core::keys;
  for (const IntKey& slot : {indexweapon, indexhelmet, indexbody}) driver.settings().set(slot, 11);
  driver.settings().set(indexwing, 0);
  playtest::armAutoPlay(driver);
  playtest::enterTower(driver, topFloor);
  // Before the floor's own streams begin: from here on only this crowd comes.
  playtest::holdWaves();
  battle::PlayerControl::Instance->hp = battle::PlayerControl::Instance->_hp = 1e15f;
  // Strong enough that several fall every second, and are replaced, so that souls and deaths are on show too.
  battle::PlayerControl::Instance->OriDamage *= 4;

  std::set<std::string> kinds;
  for (const battle::Wave& wave : battle::WaveManager::Instance->listWave) {
    for (const std::string& name : wave.enemies()) kinds.insert(name);
  }
  kinds_.assign(kinds.begin(), kinds.end());
  crowd_.resize(crowdSize);
}

void FullFloor::step() {
  battle::WaveManager& waves = *battle::WaveManager::Instance;
  engine::Random& random = driver_.world().random();
  const float heroX = battle::PlayerControl::Instance->object().position().x;
  for (engine::Ref<enemies::EnemyBase>& enemy : crowd_) {
    if (enemy && !enemy->dead()) continue;
    const std::string& kind = kinds_[next_++ % kinds_.size()];
    enemy = playtest::spawnEnemy(driver_, kind, heroX + random.range(-crowdReach, crowdReach), waves.level);
    // As the floor's own spawns are, so that the hero hunts it.
    waves.ListEBase.emplace_back(*enemy);
    break;
  }
  driver_.step();
}

void FullFloor::fill() {
  while (enemiesAlive() < static_cast<int>(crowdSize)) step();
}

int FullFloor::enemiesAlive() const {
  return static_cast<int>(
      std::ranges::count_if(crowd_, [](const auto& enemy) { return enemy && !enemy->dead(); }));
}

std::string FullFloor::fault() const {
  const battle::WaveManager& waves = *battle::WaveManager::Instance;
  if (waves.currentWave != 0) return "the floor moved on to another wave";
  if (core::GameStatesControl::Instance->gameState != core::GameState::playing) return "the battle ended";
  return {};
}

}  // namespace bench
