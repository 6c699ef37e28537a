#pragma once

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/waves/wave_manager.hpp"
#include "enemies/enemy.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

namespace support {

/// The first level with its waves held back, and a hero who stands still and can't be killed.
class Arena : public playtest::Driver {
 public:
  Arena() {
    playtest::prepareReturningPlayer(*this);
    settings().set(core::keys::enemykilled, 1.f);
    playtest::enterLevel(*this, {});
    playtest::holdWaves();
    waitUntil([] { return hero().playerState == battle::PlayerControl::PlayerState::idle; });
    hero().hp = hero()._hp = 1e6f;
  }

  static battle::PlayerControl& hero() { return *battle::PlayerControl::Instance; }
  static battle::GameManager& manager() { return *battle::GameManager::Instance; }
  static battle::WaveManager& waves() { return *battle::WaveManager::Instance; }

  /// An enemy of that template, that far to the hero's right, as a wave would bring it.
  template <class Kind = enemies::EnemyBase>
  Kind& spawn(std::string_view name, float distance, int level = 1) {
    const float x = hero().object().position().x + distance;
    return dynamic_cast<Kind&>(playtest::spawnEnemy(*this, name, x, level));
  }

  bool waitFor(const enemies::EnemyBase& enemy, enemies::EnemyBase::EnemyState state, float seconds = 20) {
    return waitUntil([&] { return enemy.enemyState == state; }, seconds);
  }

  /// The components of that type that are in the scene now.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> found = world().stage().findAll<T>();
    std::erase_if(found, [](const T* component) { return !component->running(); });
    return found;
  }
};

}  // namespace support
