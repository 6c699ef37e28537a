/*
 * Pictures the daily calendar, the login prizes, the wheel and the VIP panel, each from a save
 * prepared for a given day of the daily bonus. The helper writes the save before it enters the
 * menu, and the scripts then tap their way from panel to panel.
 */
#include "core/dates.hpp"
#include "gallery.hpp"
#include "menus/rewards/wheel.hpp"

namespace {

namespace keys = core::keys;

/// A player on that day of the daily bonus who has missed a few, and has claimed three login prizes.
void enterOnDay(playtest::Driver& driver, int today) {
  playtest::prepareReturningPlayer(driver);
  platform::Settings& save = driver.settings();
  // The date comes from the driver's clock and not from the computer's, so the save agrees with
  // the day the game believes it is.
  save.set(keys::dailybonus, core::dateText(driver.clock.now(), core::Zone::utc));
  save.set(keys::getdaily, today);
  // Days 3, 9, 15 and 21 are the missed ones: a player on day 7 has missed one, a player on day 25
  // all four, and on day 1 the loop does not run.
  for (int day = 1; day < today; ++day) save.set(keys::CollectDay(day), day % 6 != 3);
  save.set(keys::count7day, 3);
  playtest::enterMenu(driver);
  driver.wait(1);
}

}  // namespace

GALLERY(rewards_calendars) {
  enterOnDay(driver, 7);
  album.screen(driver, "rewards_hub");
  driver.tap("MenuControl.ActiveDailyBonus");
  album.screen(driver, "rewards_daily");
  driver.tap("DailyBonusControl.Close");
  driver.tap("MenuControl.ShowLogin7days");
  album.screen(driver, "rewards_login");
  driver.tap("Login7DaysControl.Close");
  // Cut only after the online picture, so that the same tap now shows the offline answer.
  driver.network.up = false;
  driver.tap("MenuControl.ShowLogin7days");
  album.screen(driver, "rewards_offline");
}

GALLERY(rewards_milestone) {
  enterOnDay(driver, 25);
  driver.tap("MenuControl.ActiveDailyBonus");
  driver.tap("DailyBonusControl.Collect");
  driver.tap("MenuControl.Collect");
  album.screen(driver, "rewards_daily_claimed");
}

GALLERY(rewards_wheel) {
  enterOnDay(driver, 1);
  driver.tap("MenuControl.OnspinBt");
  album.screen(driver, "rewards_wheel");
  driver.tap("Panel/Spin");
  driver.wait(8);
  // A plain picture, because screen would wait half a second and step through three sizes while
  // the wheel is turning.
  album.picture(driver, "rewards_wheel_stopping");
  // Ends when isStop becomes false, not when it becomes true.
  driver.waitUntil([] { return !menus::SpinControl::Instance->isStop; });
  album.screen(driver, "rewards_wheel_prize");
}

GALLERY(rewards_vip) {
  enterOnDay(driver, 1);
  driver.tap("VipUIControl.Init");
  driver.tap("Tier2/Take");
  album.screen(driver, "rewards_vip_granted");
  driver.tap("MenuControl.Collect");
  album.screen(driver, "rewards_vip");
  driver.tap("VipUIControl.Close");
  album.screen(driver, "rewards_vip_hub");
}
