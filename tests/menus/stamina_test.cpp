/*
 * Plays the game through the menu fixture and checks that stamina agrees in the save and the
 * wallet text. Each test enters the menu before it uses StaminaControl::Instance, and time runs on
 * the driver's clock.
 */
#include "menus/level_start/stamina.hpp"

#include "core/dates.hpp"
#include "support/menu_test.hpp"

namespace {

namespace keys = core::keys;
using namespace std::chrono_literals;
using menus::StaminaControl;
using Stamina = support::MenuTest;

TEST_F(Stamina, OnlyGrantsPassTheCap) {
  enter();
  // Without the flag a gain stops at 150, yet a higher value is kept: 148 + 5 gives 150, and 152
  // stays 152. Nothing stops a loss at zero.
  const struct {
    int before, change;
    bool clamp;
    int after;
  } cases[]{{148, 5, false, 150}, {152, 5, false, 152}, {4, -10, false, -6}, {140, 50, true, 190}};
  for (const auto& [before, change, clamp, after] : cases) {
    StaminaControl::Instance->Stamina = before;
    StaminaControl::Instance->changeStamina(change, clamp);
    EXPECT_EQ(save().get(keys::stamina), after) << before;
    EXPECT_EQ(textOf("Wallet/Stamina/Amount"), std::to_string(after));
  }
}

TEST_F(Stamina, TimeAwayIsCaughtUpButAClockSetBackTakesNothing) {
  save().set(keys::TimeStamina, "not a date");
  enter();
  EXPECT_EQ(textOf("Stamina/Timer"), "Full");
  StaminaControl::Instance->changeStamina(-100, false);
  const auto returnAfter = [&](std::chrono::seconds away) {
    save().set(keys::TimeStamina, core::dateText(driver.clock.now() - away, core::Zone::utc));
    driver.game().setPaused(true);
    driver.game().setPaused(false);
  };

  // From 50, 200 s away give three points and leave 20 s towards the next, so 2.2 s later the
  // timer shows 37 whole seconds.
  returnAfter(200s);
  EXPECT_EQ(save().get(keys::stamina), 53);
  driver.wait(2.2f);
  EXPECT_EQ(textOf("Stamina/Timer"), "00 : 37");
  driver.wait(30);
  EXPECT_EQ(textOf("Stamina/Timer"), "00 : 07");
  driver.wait(8);
  EXPECT_EQ(save().get(keys::stamina), 54);

  // The saved date now lies ahead of the clock. No point is lost, and the next one takes a full
  // minute.
  returnAfter(-5h);
  EXPECT_EQ(save().get(keys::stamina), 54);
  driver.wait(60.1f);
  EXPECT_EQ(save().get(keys::stamina), 55);
}

// A machine that sleeps through a battle wakes with the battle's clock where it was, and the wall's ahead.
TEST_F(Stamina, MinutesThatTheWallClockRanAheadInABattleAreCounted) {
  enter();
  StaminaControl::Instance->changeStamina(StaminaControl::levelCost - StaminaControl::Instance->Stamina,
                                          false);
  driver.tap("MenuControl.Campain");
  driver.tap("Land/level1");
  driver.tap("SelectLevelControl.Play");
  driver.waitForScene(core::sceneName({}));
  EXPECT_EQ(StaminaControl::Instance->Stamina, 0);

  // Only the wall clock jumps here; the single step gives the game a frame to notice it.
  driver.clock.advance(30min);
  driver.step();
  EXPECT_EQ(StaminaControl::Instance->Stamina, 30);
  driver.wait(61);
  revisit();
  EXPECT_EQ(textOf("Wallet/Stamina/Amount"), "31");
}

}  // namespace
