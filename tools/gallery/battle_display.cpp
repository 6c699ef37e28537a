/*
 * Takes the battle display through its states: play, pause, banners and result screens, for a
 * defeat, a win and the tower. Battles are either fought by a scripted player or cut short by
 * calling the hero's death directly. Each script then waits for a caption or a button to appear
 * before it goes on, because the result screens come up some time after the battle is decided.
 */
#include "battle/hud/battle_display.hpp"
#include "battle/hero/hero.hpp"
#include "battle/results/tip.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

namespace {

using battle::PlayerControl;
using playtest::Driver;
using playtest::Fighter;

// The caption marks when the banner begins, and the added time lets it develop, since the callers
// take the very next frame without letting the screen settle.
void waitForBanner(Driver& driver, std::string_view caption) {
  driver.waitUntil([&] { return driver.shows(caption); });
  driver.wait(0.8f);
}

}  // namespace

GALLERY(hud) {
  playtest::prepareVeteran(driver, 30);
  playtest::enterLevel(driver, {core::Mode::normal, 28});
  // The condition is never met, so the fighter plays for the whole time of 6.
  Fighter(driver, Fighter::Hands::keys).fightUntil([] { return false; }, 6);
  // The key is pressed only from idle, so that no other move is under way when the skill is asked
  // for.
  driver.waitUntil([] { return PlayerControl::Instance->playerState == PlayerControl::PlayerState::idle; });
  driver.press(engine::Key::x);
  driver.wait(0.5f);
  album.screen(driver, "hud");
  driver.tap("PausePopUp.ActiveObject");
  album.screen(driver, "hud_pause");
  driver.tap("PausePopUp.Resume");

  // Ends the battle at once with the reason that the banner depends on, instead of letting the
  // clock run down.
  PlayerControl::Instance->DieCall(PlayerControl::outOfTime);
  waitForBanner(driver, "TIME'S UP!");
  album.picture(driver, "hud_time_up");
  driver.waitUntil([&] { return driver.findControl("InitUIPlayerControl.RePlay").has_value(); });
  album.screen(driver, "hud_defeat");
}

GALLERY(hud_win) {
  playtest::prepareVeteran(driver, 1);
  playtest::enterLevel(driver, {});
  Fighter(driver, Fighter::Hands::touch).fightToTheEnd();
  waitForBanner(driver, "STAGE CLEAR!");
  album.picture(driver, "hud_win_banner");
  // The level-up popup lies between the banner and the result screen, and has to be dismissed
  // before Next is tapped.
  driver.waitUntil([&] { return driver.findControl("LevelUpControl.deActive").has_value(); });
  driver.wait(1);
  album.screen(driver, "hud_win_level_up");
  driver.tap("LevelUpControl.deActive");
  album.screen(driver, "hud_win");
  driver.tap("InitUIPlayerControl.Next");
  album.screen(driver, "hud_win_next");
  driver.tap("PopUpSlLevelControl.Close");

  engine::Object& display = battle::InitUIPlayerControl::Instance->object();
  // The tip is put on the result display by hand, after the level list that covered it is closed.
  driver.world().instantiate("noti", &display).get<battle::notiEndgame>().Init(1);
  album.screen(driver, "hud_win_tip");
}

GALLERY(hud_tower) {
  playtest::prepareVeteran(driver, 60);
  playtest::armAutoPlay(driver);
  playtest::enterTower(driver, 0);
  driver.wait(0.4f);
  album.picture(driver, "hud_tower");
  // Nothing is pressed here: the automatic play armed before entry fights the battle, hence the
  // long limit.
  driver.waitUntil([&] { return driver.findControl("InitUIPlayerControl.Next").has_value(); }, 300);
  driver.wait(1);
  album.screen(driver, "hud_tower_win");

  playtest::enterTower(driver, 1);
  driver.wait(3);
  PlayerControl::Instance->DieCall(PlayerControl::killed);
  waitForBanner(driver, "DEFEATED");
  album.picture(driver, "hud_tower_fallen");
  driver.waitUntil([&] { return driver.findControl("InitUIPlayerControl.RePlay").has_value(); });
  album.screen(driver, "hud_tower_defeat");
}
