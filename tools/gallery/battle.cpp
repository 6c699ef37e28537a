#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/pickups/coin.hpp"
#include "battle/pickups/gear_drop.hpp"
#include "battle/waves/wave_manager.hpp"
#include "enemies/enemy.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

namespace {

namespace keys = core::keys;
using battle::GameManager;
using battle::WaveManager;
using playtest::Driver;
using playtest::Fighter;

void dressVeteran(Driver& driver, int level, int model) {
  playtest::prepareVeteran(driver, level);
  for (const auto& key : {keys::indexbody, keys::indexhelmet, keys::indexweapon})
    driver.settings().set(key, model);
}

/// Fights into the second wave, and takes the moment after a blow has landed in a crowd.
void takeFight(gallery::Album& album, Driver& driver, const std::string& name) {
  battle::PlayerControl& hero = *battle::PlayerControl::Instance;
  const auto& crowd = WaveManager::Instance->ListEBase;
  const auto reels = [](const enemies::EnemyBase* e) {
    return e->enemyState == enemies::EnemyBase::EnemyState::hit;
  };
  Fighter fighter(driver, Fighter::Hands::keys);
  fighter.fightUntil(
      [&] {
        hero._hp = std::max(hero._hp, hero.hp * 0.7f);
        return WaveManager::Instance->currentWave > 0 && crowd.size() >= 4 &&
               std::ranges::any_of(crowd, reels);
      },
      120);
  driver.step(4);
  album.picture(driver, name);
}

}  // namespace

GALLERY(battle_world1) {
  playtest::prepareVeteran(driver, 2);
  playtest::enterLevel(driver, {core::Mode::normal, 3});
  takeFight(album, driver, "battle_world1");
}

GALLERY(battle_world2) {
  dressVeteran(driver, 18, 2);
  playtest::enterLevel(driver, {core::Mode::normal, 14});
  takeFight(album, driver, "battle_world2");
}

GALLERY(battle_world3) {
  dressVeteran(driver, 32, 7);
  playtest::enterLevel(driver, {core::Mode::normal, 26});
  takeFight(album, driver, "battle_world3");
}

GALLERY(battle_tower) {
  dressVeteran(driver, 30, 10);
  playtest::enterTower(driver, 3);
  takeFight(album, driver, "battle_tower");
}

GALLERY(battle_spoils) {
  playtest::prepareVeteran(driver, 4);
  playtest::enterLevel(driver, {});
  playtest::holdWaves();
  engine::Pool& items = driver.world().pool("item");
  for (const auto& [x, rarityRoll] : {std::pair{-2.8f, 0}, {-0.8f, 81}, {1.2f, 99}}) {
    const equipment::Gear gear =
        equipment::CreateGearControl::Instance->CreateGear(2, rarityRoll % 4, rarityRoll, 0);
    items.spawn("do").get<battle::GearInGameControl>().Init({x, 0, 0}, gear);
    for (int i = 0; i < 2; ++i) items.spawn("gold").get<battle::goldControl>().Init(5, {x + 1.5f, 0, 0});
  }
  GameManager::Instance->go->setActive(true);
  enemies::EnemyBase& goblin = playtest::spawnEnemy(driver, "E15", 4.5f);
  driver.wait(1.2f);
  GameManager::Instance->ChangeExp(GameManager::CalculatorExp(4), false);
  driver.wait(0.2f);
  goblin.hit(248, false, true);
  driver.wait(0.35f);
  album.picture(driver, "battle_spoils");
}
