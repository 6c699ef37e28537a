#pragma once

#include <gtest/gtest.h>

#include "battle/battle_camera.hpp"
#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/waves/wave_manager.hpp"
#include "enemies/enemy.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

namespace support {

/// A test in a battle of the real game, which must log no error. The save is a returning player's; change it
/// before entering.
class BattleTest : public testing::Test {
 protected:
  BattleTest() { playtest::prepareVeteran(driver, 1); }
  void TearDown() override { EXPECT_EQ(driver.errors(), 0); }

  /// Enters a level, and waits for the hero with its waves held back.
  void enterEmptyField(core::Level level = {}) {
    playtest::enterLevel(driver, level);
    playtest::holdWaves();
    driver.waitUntil([] { return hero().playerState == battle::PlayerControl::PlayerState::idle; });
  }

  /// Plays these waves in place of the map's, against a hero who cannot fall to them.
  void runWaves(std::vector<battle::Wave> list) {
    enterEmptyField();
    makeHeroUnbeatable();
    waves().listWave = std::move(list);
    waves().isCreate = false;
    driver.step();
  }

  static void makeHeroUnbeatable() { hero().hp = hero()._hp = 1e9f; }
  static void kill(enemies::EnemyBase& enemy) { enemy.hit(1e12f, false, false); }
  static void killOldest() { kill(*waves().ListEBase.at(0)); }
  /// The enemies of the wave that are alive.
  static std::size_t living() { return waves().ListEBase.size(); }

  /// The active components of a type.
  template <class T>
  std::vector<T*> active() {
    std::vector<T*> all = driver.world().stage().findAll<T>();
    std::erase_if(all, [](const T* component) { return !component->running(); });
    return all;
  }

  static battle::PlayerControl& hero() { return *battle::PlayerControl::Instance; }
  static battle::GameManager& manager() { return *battle::GameManager::Instance; }
  static battle::WaveManager& waves() { return *battle::WaveManager::Instance; }
  static battle::CameraControl& camera() { return *battle::CameraControl::Instance; }
  static core::GameState state() { return core::GameStatesControl::Instance->gameState; }
  platform::Settings& settings() { return driver.settings(); }

  playtest::Driver driver;
};

}  // namespace support
