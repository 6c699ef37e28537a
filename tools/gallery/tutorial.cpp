/*
 * Follows the tutorial from a new game and pictures each step: the battle it opens with, the tour
 * through the menu and the first level, and a defeat. Progress is made by tapping whatever the
 * tutorial points at, so steps have to be taken in order and cannot be skipped.
 */
#include <fmt/core.h>

#include "battle/hero/hero.hpp"
#include "core/scenes.hpp"
#include "gallery.hpp"
#include "playtest/touring.hpp"

namespace {

// Calls back before each of the three taps, while the step is still on show, and returns once the
// first level has loaded.
void enterFirstLevel(playtest::Driver& driver, const std::function<void(int)>& atStep) {
  driver.tap("TutorialControl.ForceSkip");
  driver.waitForScene(core::scenes::menu);
  for (int step = 0; step < 3; ++step) {
    atStep(step);
    playtest::tapPointedAt(driver);
  }
  driver.waitForScene(core::sceneName({}));
}

}  // namespace

GALLERY(tutorial_battle) {
  playtest::beginNewGame(driver);
  for (int step = 0; step < 20; ++step) {
    playtest::followGuideTo(driver, step);
    if (step == 15 || step == 18) driver.wait(1.5f);
    album.screen(driver, fmt::format("tutorial_battle_{:02}", step));
  }
}

GALLERY(tutorial_tour) {
  const auto take = [&](int step) { album.screen(driver, fmt::format("tutorial_tour_{:02}", step)); };
  playtest::beginNewGame(driver);
  enterFirstLevel(driver, take);
  playtest::fightUntilPointedAt(driver);
  // Carries on the numbering from steps 0 to 2, taken on the way in. Step 3 comes while still in
  // the level, and its tap leads back to the menu that step 4 waits for.
  for (int step = 3; step <= 10; ++step) {
    if (step == 4) driver.waitForScene(core::scenes::menu);
    driver.wait(step == 3 ? 1.5f : 0);
    take(step);
    playtest::tapPointedAt(driver);
  }
}

GALLERY(tutorial_defeat) {
  playtest::beginNewGame(driver);
  // The tour already has pictures of these steps, so nothing is taken here.
  enterFirstLevel(driver, [](int) {});
  battle::PlayerControl::Instance->DieCall(battle::PlayerControl::outOfTime);
  playtest::fightUntilPointedAt(driver);
  driver.wait(1.5f);
  album.screen(driver, "tutorial_defeat");
}
