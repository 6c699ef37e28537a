/*
 * Brings groups of walking enemies on around the hero and pictures each group three times: just
 * entered, closer, and at the first blow. Each call enters its level anew, so the groups do not
 * meet.
 */
#include "battle/hero/hero.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

namespace {

/// Kinds, and how far to the hero's right each enters.
using Cast = std::initializer_list<std::pair<const char*, float>>;

/// Shows them entering, and then at the first blow that lands.
void fight(gallery::Album& album, playtest::Driver& driver, core::Level level, const std::string& name,
           Cast cast) {
  playtest::enterLevel(driver, level);
  playtest::holdWaves();
  driver.wait(1.5f);
  battle::PlayerControl& hero = *battle::PlayerControl::Instance;
  // A move by his own negative position takes him to x = 0, leaving height and depth alone.
  hero.object().move({-hero.object().position().x, 0, 0});
  driver.wait(1);
  // Negative distances enter from the left: E11 at -7.6 appears to the left of the hero, E14 at 14
  // far to his right.
  for (const auto& [kind, distance] : cast) {
    playtest::spawnEnemy(driver, kind, hero.object().position().x + distance);
  }
  driver.wait(0.2f);
  album.picture(driver, name + "_entering");
  driver.wait(0.6f);
  album.picture(driver, name);
  // Works only if the hero is unhurt up to here, since any missing health counts as the blow.
  driver.waitUntil([&] { return hero._hp < hero.hp; });
  driver.step(3);
  album.picture(driver, name + "_striking");
}

}  // namespace

GALLERY(walkers) {
  fight(album, driver, {core::Mode::normal, 1}, "walkers",
        {{"E11", -7.6f},
         {"E16", -5},
         {"E10", -2.8f},
         {"E15", 3.6f},
         {"E1", 5},
         {"E10Giant", 7.6f},
         {"E14", 14}});
  fight(album, driver, {core::Mode::normal, 11}, "walkers_elite_ice",
        {{"E14Elite", -7}, {"Dummy", -2}, {"E15Elite", 4}, {"E11Elite", 7}});
  fight(album, driver, {core::Mode::normal, 21}, "walkers_elite_fire",
        {{"E16Elite", -5}, {"E10GiantElite", 5}});
}
