/*
 * Pictures the hero's moves at exact frames after a key press, then his looks and his behaviour at
 * the ends of the field. Scripts for single moves start from the same yard, with the waves held
 * back and an enemy on either side, so that their pictures can be compared. The later scripts run
 * through many cases in one game, and therefore have to release keys and clear up between cases.
 */
#include "battle/hero/hero.hpp"

#include <fmt/core.h>

#include "enemies/enemy.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

namespace {

using battle::PlayerControl;
using engine::Key;
using playtest::Driver;

/// A hero with every skill, and two enemies to try them on.
void enterYard(Driver& driver) {
  playtest::prepareVeteran(driver, 20);
  playtest::enterLevel(driver, {});
  playtest::holdWaves();
  // With the hero at -1, the enemies stand 2.8 to his right and 4 to his left.
  PlayerControl::Instance->object().setPosition({-1, -1.7f, -1});
  for (const float x : {1.8f, -5.f}) playtest::spawnEnemy(driver, "E10", x, 40);
  driver.wait(0.8f);
}

/// Presses a key, and takes a picture that many frames after the press.
void take(gallery::Album& album, Driver& driver, const std::string& name, Key key,
          std::initializer_list<int> frames) {
  // The key is left down, so that holding it can carry a chain of blows on. A caller that needs
  // the same key again has to release it first, or there is no new press.
  driver.key(key, true);
  int now = 0;
  for (const int frame : frames) {
    // Frames count from the press and must ascend: 8, 23, 39 and 62 are reached by steps of 8, 15,
    // 16 and 23. The frame also ends the picture's name, as in hero_chain_08.
    driver.step(frame - std::exchange(now, frame));
    album.picture(driver, fmt::format("{}_{:02}", name, frame));
  }
}

}  // namespace

GALLERY(hero_chain) {
  enterYard(driver);
  take(album, driver, "hero_chain", Key::space, {8, 23, 39, 62});
}

GALLERY(hero_dash) {
  enterYard(driver);
  take(album, driver, "hero_dash", Key::z, {9});
  // Pressed nine frames into the dash, so this picture shows its 17th frame.
  take(album, driver, "hero_dash_attack", Key::space, {8});
}

GALLERY(hero_air) {
  enterYard(driver);
  take(album, driver, "hero_jump", Key::up, {12});
  // The jump is 12 frames old when the blows begin, and 48 at the last picture.
  take(album, driver, "hero_air", Key::space, {8, 23, 36});
}

GALLERY(hero_swords) {
  enterYard(driver);
  take(album, driver, "hero_swords", Key::x, {16, 52, 74});
}

GALLERY(hero_smash) {
  enterYard(driver);
  take(album, driver, "hero_smash", Key::c, {20, 38});
}

GALLERY(hero_wave) {
  enterYard(driver);
  take(album, driver, "hero_wave", Key::v, {12, 32});
}

GALLERY(hero_looks) {
  namespace keys = core::keys;
  playtest::prepareVeteran(driver, 20);
  int wing = 0;
  for (const int model : {2, 7, 11, 13, 14, 15}) {
    for (const auto& key : {keys::indexbody, keys::indexhelmet, keys::indexweapon})
      driver.settings().set(key, model);
    // Wings advance with the models: model 2 gets wing 0 and model 15 gets wing 5.
    driver.settings().set(keys::indexwing, wing++);
    playtest::enterLevel(driver, {});
    playtest::holdWaves();
    // The weapon in hand is replaced on the running hero, after the level is entered, by a blank
    // item that carries only the image.
    PlayerControl::Instance->wp = std::make_shared<equipment::GearBase>();
    PlayerControl::Instance->wp->indexImage = model;
    driver.wait(1.5f);
    take(album, driver, fmt::format("hero_look{:02}", model), Key::space, {8});
    driver.key(Key::space, false);
  }
}

// The hero at both ends of a field, where the view holds him back, in each thing that he does there: all of
// him, sword and cape, must be in the picture, on every shape of window.
GALLERY(hero_sides) {
  playtest::prepareVeteran(driver, 20);
  playtest::enterLevel(driver, {});
  playtest::holdWaves();
  // Both the full and the current health are raised, so that the wounds taken in six passes don't
  // end the battle.
  PlayerControl::Instance->hp = PlayerControl::Instance->_hp = 1e9f;
  // The shapes are 16:9, 4:3 and 21:9. The battle goes on through them all, so each pass starts
  // from what the last one left.
  for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}}) {
    driver.resize(size);
    for (const auto& [side, outwards] : {std::pair{"left", Key::left}, std::pair{"right", Key::right}}) {
      const std::string name = fmt::format("hero_sides_{}x{}_{}", size.x, size.y, side);
      driver.key(outwards, true);
      driver.wait(3);
      album.picture(driver, name + "_run");
      driver.key(outwards, false);
      driver.wait(0.5f);
      take(album, driver, name + "_blows", Key::space, {8, 39, 62});
      driver.key(Key::space, false);
      driver.wait(1);
      take(album, driver, name + "_dash", Key::z, {9});
      driver.key(Key::z, false);
      driver.wait(1);
      // A short press outwards, so that he faces the edge when the wave is released.
      driver.key(outwards, true);
      driver.step(2);
      driver.key(outwards, false);
      PlayerControl::Instance->TimeSkill3 = 0;  // the pictures of the last window took it
      take(album, driver, name + "_wave", Key::v, {12, 32});
      driver.key(Key::v, false);
      driver.wait(2.5f);
      const float heroX = PlayerControl::Instance->object().position().x;
      // The enemy is placed 2.5 towards the middle, because the hero stands at the edge: to his
      // right at the left end, to his left at the right end.
      enemies::EnemyBase& brute =
          playtest::spawnEnemy(driver, "E4", heroX + (outwards == Key::left ? 2.5f : -2.5f));
      driver.waitUntil(
          [] { return PlayerControl::Instance->playerState == PlayerControl::PlayerState::hit; });
      driver.step(6);
      album.picture(driver, name + "_wound");
      // Removes the enemy with one huge blow, and the wait lets its death pass before the next
      // side begins.
      brute.hit(1e12f, false, false);
      driver.wait(3);
    }
  }
}
