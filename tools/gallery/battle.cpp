/*
 * Takes pictures of live battles: four real fights in the three worlds and the tower, and two
 * arranged scenes. In the fights a scripted player plays until a frame meets the test for a good
 * picture, while the hero's health is kept up. The arranged scenes stage what they show, so their
 * waits decide what is visible in the frame.
 */
#include "battle/battle_camera.hpp"
#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/pickups/coin.hpp"
#include "battle/pickups/gear_drop.hpp"
#include "battle/pickups/soul.hpp"
#include "battle/waves/wave_manager.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

namespace {

namespace keys = core::keys;
using battle::GameManager;
using battle::WaveManager;
using playtest::Driver;
using playtest::Fighter;

// The model is written after the veteran is prepared, so it stands whatever the preparation chose.
// Call this before entering the level, as the scripts here do.
void dressVeteran(Driver& driver, int level, int model) {
  playtest::prepareVeteran(driver, level);
  for (const auto& key : {keys::indexbody, keys::indexhelmet, keys::indexweapon})
    driver.settings().set(key, model);
}

/// Whether the hero, in the middle of the view, has just landed a blow in a crowd.
bool isWorthAPicture(Driver& driver) {
  const battle::PlayerControl& hero = *battle::PlayerControl::Instance;
  const auto& crowd = WaveManager::Instance->ListEBase;
  // Only the first tenth of the clip counts, so the picture falls just after the blow and not late
  // in the recoil.
  const auto reels = [](const enemies::EnemyBase* e) {
    return e->animator->current() == "Behit" && e->animator->normalizedTime() < 0.1f;
  };
  // Measured from the camera, as the hero isn't always in the middle of the view. With the hero at
  // 12 and the camera at 9.5 the distance is 2.5, which passes; 3 does not.
  const float offCentre = hero.object().position().x - battle::CameraControl::Instance->object().position().x;
  return WaveManager::Instance->currentWave > 0 && crowd.size() >= 4 && std::ranges::any_of(crowd, reels) &&
         std::abs(offCentre) < 3 && hero.playerState == battle::PlayerControl::PlayerState::attack &&
         !driver.world().find("HitPlayer") && !driver.world().find("levelup");
}

// A picture is taken in any case: at the first good frame, when the battle ends, or when the time
// of 120 runs out.
void takeFight(gallery::Album& album, Driver& driver, const std::string& name) {
  battle::PlayerControl& hero = *battle::PlayerControl::Instance;
  const auto done = [&] {
    // Part of the test, so it is applied at each check. With a full health of 1000, a hero knocked
    // down to 550 is put back to 700, and one at 900 is left alone.
    hero._hp = std::max(hero._hp, hero.hp * 0.7f);
    return isWorthAPicture(driver) || playtest::battleIsOver();
  };
  Fighter(driver, Fighter::Hands::keys).fightUntil(done, 120);
  driver.step(3);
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
  // The roll also picks the kind of item through its remainder by four: 0, 81 and 99 give kinds 0,
  // 1 and 3. The coins land 1.5 to the right of each item, between it and the next.
  for (const auto& [x, rarityRoll] : {std::pair{-2.8f, 0}, {-0.8f, 81}, {1.2f, 99}}) {
    const equipment::Gear gear =
        equipment::CreateGearControl::Instance->CreateGear(2, rarityRoll % 4, rarityRoll, 0);
    items.spawn("do").get<battle::GearInGameControl>().Init({x, 0, 0}, gear);
    for (int i = 0; i < 2; ++i) items.spawn("gold").get<battle::goldControl>().Init(5, {x + 1.5f, 0, 0});
  }
  GameManager::Instance->go->setActive(true);
  enemies::EnemyBase& skeleton = playtest::spawnEnemy(driver, "E10", 4.f, 3);
  driver.wait(1.2f);
  // The order and the waits bring everything into one frame: the picture comes 0.55 seconds after
  // the experience is given and 0.35 after the blow and the soul.
  GameManager::Instance->ChangeExp(GameManager::CalculatorExp(4), false);
  driver.wait(0.2f);
  skeleton.hit(248, false, true);
  engine::Object& soul = driver.world().pool("effect").spawn("soul", {6.5f, -2.5f, 0});
  soul.get<battle::soulControl>().Init(soul);
  driver.wait(0.35f);
  album.picture(driver, "battle_spoils");
}

GALLERY(battle_shapes) {
  playtest::enterLevel(driver, {core::Mode::normal, 2});
  driver.wait(3);
  album.screen(driver, "battle_shapes");
}
