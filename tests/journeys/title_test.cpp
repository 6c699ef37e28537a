/*
 * Plays the start of the game through a Driver, which taps controls by name, lets time pass and
 * reads back the saved settings. A test prepares settings before the first step or tap, so that
 * the starting title already finds them. Saved values outlive Driver::restart, which is how a
 * second start is compared with the first. The cases cover naming, update notices, the offline
 * notice, an expired VIP tier and what a return to the title leaves running.
 */
#include <gtest/gtest.h>

#include "core/dates.hpp"
#include "core/loading_screen.hpp"
#include "core/restart.hpp"
#include "core/sound_service.hpp"
#include "core/tuning.hpp"
#include "playtest/shortcuts.hpp"

namespace {

namespace keys = core::keys;
using playtest::Driver;

/// Taps to start, and gives the scene that the loading screen chooses.
std::string firstScene(Driver& driver) {
  driver.tap("tabtostartControl.DownNow");
  // The choice is read once a tip is on screen. The result of the wait is not checked here, so a
  // loading screen that stays away shows up as a wrong scene name in the caller.
  driver.waitUntil([&] { return driver.shows("TIP: "); });
  return driver.settings().get(keys::nextscenes);
}

TEST(Title, ANewPlayerIsNamedAndSentToTheTutorialOnce) {
  Driver driver;
  driver.wait(1.5f);
  platform::Settings& first = driver.settings();
  EXPECT_EQ(first.get(keys::indexweapon), keys::nothingWorn);
  EXPECT_EQ(first.get(keys::selectmap), "mapnormal1");
  EXPECT_EQ(first.get(keys::ftur), 0);
  EXPECT_FALSE(driver.findControl("tabtostartControl.DownNow")) << "the popup blocks the title";

  // Blank text and the field's own prompt do not count as names, so nameNv stays 0 and the panel
  // stays open for another try.
  for (const char* refused : {"   ", "Type name here"}) {
    driver.tap("Panel/Field");
    driver.type(refused);
    driver.tap("NameKQRMControl.Oke");
    EXPECT_EQ(first.get(keys::nameNv), 0) << refused;
    driver.tap("Panel/Field");
    // Sixteen presses empty the field, as the longer of the two texts has 14 characters.
    for (int i = 0; i < 16; ++i) driver.press(engine::Key::backspace);
  }
  // Outer spaces, markup and a letter beyond ASCII must be stored exactly as typed, and still be
  // there after the restart.
  driver.type(" <size=90>Å ");
  driver.tap("NameKQRMControl.Oke");
  EXPECT_EQ(first.get(keys::name), " <size=90>Å ");
  EXPECT_EQ(firstScene(driver), "GamePlayTur");
  EXPECT_EQ(core::GameStatesControl::Instance->gameType, core::GameType::tutorial);

  driver.restart();
  EXPECT_EQ(firstScene(driver), "Menu");
  EXPECT_EQ(driver.settings().get(keys::name), " <size=90>Å ");
  EXPECT_EQ(driver.settings().get(keys::ftur), 7);
  EXPECT_EQ(driver.errors(), 0);
}

TEST(Title, ADamagedFirstRunMarkDoesNotWipeTheProgress) {
  Driver driver;
  // The mark holds text where the other tests store a number. Taking that for a first run would
  // reset levelnv from 12.
  driver.settings().setString("TheFirst", "nonsense");
  driver.settings().set(keys::levelnv, 12);
  driver.step();
  EXPECT_EQ(driver.settings().get(keys::levelnv), 12);
}

TEST(Title, OnlyANewerVersionWithAMessageIsAnnounced) {
  struct Case {
    int version;
    std::string message;
    bool announced;
  };
  // Version 1 is not newer than the running game and version 2 is, but without a message it is not
  // announced either.
  for (const Case& c : {Case{1, "News", false}, Case{2, "", false}, Case{2, "News", true}}) {
    Driver driver({.configuration = {.storePage = "https://example.org/store"}});
    driver.step(10);
    driver.game().online().remoteSettings.apply({{"versioncode", c.version}, {"contentUpdate", c.message}});
    driver.wait(1.5f);
    ASSERT_EQ(driver.shows("News"), c.announced) << c.version;
    // The buttons below exist only with the announcement, so the two silent cases end here.
    if (!c.announced) continue;
    driver.tap("tabtostartControl.UpdateNow");
    EXPECT_EQ(driver.links.opened, std::vector<std::string>{"https://example.org/store"});
    driver.tap("tabchil.CloseUpdate");
    EXPECT_EQ(driver.settings().get(keys::nameNv), 1);
    driver.tap("NameKQRMControl.RandomName");
    driver.tap("NameKQRMControl.Oke");
    EXPECT_NE(driver.settings().get(keys::name), "Ashen Vigil");
  }
}

TEST(Title, OfflineItSaysSoAndWithoutAStorePageHasNoUpdateButton) {
  Driver driver;
  playtest::prepareReturningPlayer(driver);
  // The connection stays down through the restart below. The remote settings are therefore handed
  // over directly, and the announcement still appears.
  driver.network.up = false;
  driver.tap("RequestInternet.ClosePopUp");
  EXPECT_NE(driver.settings().get(keys::requestnetwork), 0);

  driver.restart();
  driver.step(10);
  driver.game().online().remoteSettings.apply({{"versioncode", 2}, {"contentUpdate", "News"}});
  driver.wait(1.5f);
  EXPECT_TRUE(driver.findControl("tabchil.CloseUpdate"));
  // This Driver has no storePage, so the announcement can be closed but offers nothing to open.
  EXPECT_FALSE(driver.findControl("tabtostartControl.UpdateNow"));
}

TEST(Title, AVipTierLastsOnlyUntilAReadableEnd) {
  // Saves a tier with its end, lets a fresh game start and gives the tier that is left. The end is
  // worked out from that driver's own clock, and the saved tier must agree with the one in vipCur.
  const auto tierWith = [](int tier, const std::function<std::string(platform::TimePoint)>& end) {
    Driver driver;
    driver.settings().set(keys::currentvip, tier);
    driver.settings().set(keys::timeendvip, end(driver.clock.now()));
    driver.step();
    EXPECT_EQ(driver.settings().get(keys::currentvip), core::GameStatesControl::Instance->vipCur->idVip);
    return driver.settings().get(keys::currentvip);
  };
  const auto in = [](int minutes) {
    return [=](platform::TimePoint now) {
      return core::dateText(now + std::chrono::minutes{minutes}, core::Zone::local);
    };
  };
  // One minute ahead keeps tier 2, one minute ago drops it to 0. An end that is no date and a tier
  // that does not exist give 0 as well.
  EXPECT_EQ(tierWith(2, in(1)), 2);
  EXPECT_EQ(tierWith(2, in(-1)), 0);
  EXPECT_EQ(tierWith(2, [](auto) { return "soon"; }), 0);
  EXPECT_EQ(tierWith(77, in(1)), 0);
}

TEST(Title, ARestartLeavesOneMusicThreeRemindersAndRunningTime) {
  Driver driver;
  driver.settings().set(keys::TheFirst, 1);
  driver.settings().set(keys::volumnMusic, 0.25f);
  playtest::prepareReturningPlayer(driver);
  playtest::enterMenu(driver);
  // The restart begins with time standing still, and must set the scale back to 1 for the title to
  // run.
  driver.world().time().scale = 0;
  core::restartAtTitle(driver.settings());
  driver.waitForScene(core::scenes::title);

  EXPECT_EQ(driver.world().time().scale, 1);
  // The title's music must replace the menu's loop. A second entry would mean two tunes playing at
  // once.
  ASSERT_EQ(driver.audio.loops.size(), 1u);
  EXPECT_EQ(driver.audio.loops.begin()->second.volume, 0.25f);
  // After 49 hours the reminders have come due. Scheduling them again at the restart without
  // dropping the earlier ones would show more than three.
  driver.clock.advance(std::chrono::hours{49});
  driver.step();
  EXPECT_EQ(driver.notifier.shown.size(), 3u);

  core::AudioControl::Instance->ChangeVolumnFX(0.5f);
  driver.tap("tabtostartControl.DownNow");
  EXPECT_EQ(driver.audio.last.name, "ui/click");
  EXPECT_EQ(driver.audio.last.volume, 0.5f);
  driver.waitForScene(core::scenes::menu);
  EXPECT_EQ(driver.errors(), 0);
}

}  // namespace
