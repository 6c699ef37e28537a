/*
 * Brings the game from its title to a later scene. enterMenu() taps its way as a player would,
 * while the battle functions go only as far as the loading screen and then send it straight to the
 * scene they want. Each of them returns once that scene has loaded, or throws.
 */
#include "playtest/shortcuts.hpp"

#include "core/first_run.hpp"
#include "core/loading_screen.hpp"
#include "menus/hub/hub.hpp"

namespace playtest {
namespace {

namespace keys = core::keys;

void startFromTitle(Driver& driver) {
  // A save that has this key already is left as it is.
  if (!driver.settings().has(keys::TheFirst)) prepareReturningPlayer(driver);
  menus::MenuControl::isFirst = true;  // So no offer opens by itself.
  driver.tap("tabtostartControl.DownNow");
}

/// Leaves the title as far as the loading screen, which the next load then takes over.
void reachLoadingScreen(Driver& driver) {
  // Makes a second call harmless: enterLevel() and enterTower() come here first, and enterBattle()
  // does so again.
  if (core::LoadingControl::Instance) return;
  startFromTitle(driver);
  driver.waitUntil([] { return core::LoadingControl::Instance != nullptr; });
}

}  // namespace

void prepareReturningPlayer(Driver& driver) {
  platform::Settings& settings = driver.settings();
  core::prepareRun(settings);
  settings.set(keys::nameNv, 1);
  settings.set(keys::tur, 2);
  settings.set(keys::firstlose, 1);
}

void enterMenu(Driver& driver) {
  startFromTitle(driver);
  driver.waitForScene(core::scenes::menu);
}

void enterBattle(Driver& driver, std::string_view scene, core::GameType type) {
  reachLoadingScreen(driver);
  // Set before the load begins, so the new scene finds the right type.
  core::GameStatesControl::Instance->gameType = type;
  core::LoadingControl::Instance->goTo(scene);
  driver.waitForScene(scene);
}

void enterLevel(Driver& driver, core::Level level) {
  // The way through the title comes first, as it may prepare the save. The map is chosen after
  // that, and before enterBattle() starts the load that needs it.
  reachLoadingScreen(driver);
  driver.settings().set(keys::selectmap, core::levelName(level));
  enterBattle(driver, core::sceneName(level), core::GameType::campaign);
}

void enterTower(Driver& driver, int floor) {
  reachLoadingScreen(driver);
  driver.settings().set(keys::selecttower, floor);
  enterBattle(driver, core::scenes::tower, core::GameType::tower);
}

}  // namespace playtest
