/*
 * Leads a new player through the tutorial battle and the menu tour, using the driver's taps and
 * keys and a Fighter with touch. Each function expects the game to stand where the one before left
 * it: the title first, then the guided battle, then the tour. What doesn't happen in time throws
 * with a message that names the stage.
 */
#include "playtest/touring.hpp"

#include "battle/tutorial/tutorial.hpp"
#include "core/scenes.hpp"
#include "playtest/fighting.hpp"

namespace playtest {
namespace {

constexpr std::string_view nextButton = "TutorialControl.ClickSkip";

void require(bool holds, const char* failure) {
  if (!holds) throw std::runtime_error(failure);
}

}  // namespace

void beginNewGame(Driver& driver) {
  driver.tap("NameKQRMControl.RandomName");
  driver.tap("NameKQRMControl.Oke");
  driver.tap("tabtostartControl.DownNow");
  driver.waitForScene(core::scenes::tutorial);
}

void followGuideTo(Driver& driver, int step) {
  constexpr float longestFight = 80;
  const auto guideIsBack = [&] { return driver.world().find("CanvasTur") != nullptr; };
  // Runs until the counter has passed the step: for step 2 it goes on at 0, 1 and 2 and ends at 3.
  // Each round does one thing, which is to tap the guide on, walk right to a marker, or fight
  // until the guide returns.
  while (battle::TutorialControl::Instance->countTur <= step) {
    if (guideIsBack()) {
      driver.tap(nextButton);
    } else if (const engine::Object* marker = driver.world().find("MoveTor")) {
      driver.key(engine::Key::right, true);
      require(driver.waitUntil([&] { return !marker->active(); }), "the hero does not reach the marker");
      driver.key(engine::Key::right, false);
    } else {
      require(Fighter(driver, Fighter::Hands::touch).fightUntil(guideIsBack, longestFight),
              "the wave does not end");
    }
  }
  // The counter can pass the step before the button can be tapped, so this waits for the button
  // too.
  if (guideIsBack()) driver.waitUntil([&] { return driver.findControl(nextButton).has_value(); });
}

void tapPointedAt(Driver& driver) {
  constexpr float panelsSettle = 0.5f;
  driver.wait(panelsSettle);
  const engine::Object* hand = driver.world().find("Hand/Glove");
  if (!hand) throw std::runtime_error("nothing is pointed at");
  // The glove's parent marks the spot. Its y counts from the bottom and a tap's from the top: on a
  // screen 720 high, 200 becomes 520.
  const engine::Vec3 fingertip = hand->parent()->position();
  driver.tap(fingertip.x, driver.world().screen().y - fingertip.y);
}

void fightUntilPointedAt(Driver& driver) {
  // The result is not needed here; a battle that doesn't end shows up as a tour that doesn't go
  // on.
  Fighter(driver, Fighter::Hands::touch).fightToTheEnd();
  require(driver.waitUntil([&] { return driver.world().find("Hand/Glove") != nullptr; }, 20),
          "the tour does not go on");
}

}  // namespace playtest
