#include "battle/hero/hero.hpp"

#include <fmt/core.h>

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
  PlayerControl::Instance->object().setPosition({-1, -1.7f, -1});
  for (const float x : {1.8f, -5.f}) playtest::spawnEnemy(driver, "E10", x, 40);
  driver.wait(0.8f);
}

/// Presses a key, and takes a picture that many frames after the press.
void take(gallery::Album& album, Driver& driver, const std::string& name, Key key,
          std::initializer_list<int> frames) {
  driver.key(key, true);
  int now = 0;
  for (const int frame : frames) {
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
  take(album, driver, "hero_dash_attack", Key::space, {8});
}

GALLERY(hero_air) {
  enterYard(driver);
  take(album, driver, "hero_jump", Key::up, {12});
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
    driver.settings().set(keys::indexwing, wing++);
    playtest::enterLevel(driver, {});
    playtest::holdWaves();
    PlayerControl::Instance->wp = std::make_shared<equipment::GearBase>();
    PlayerControl::Instance->wp->indexImage = model;
    driver.wait(1.5f);
    take(album, driver, fmt::format("hero_look{:02}", model), Key::space, {8});
    driver.key(Key::space, false);
  }
}
