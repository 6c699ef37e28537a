/*
 * Exercises the menu's hub: what a visit opens by itself, how panels stack and close, and how the
 * wallet, profile and settings show what is saved. Settings and static wishes such as openUpgrade
 * are set before enter(), since the visit acts on them as it begins. revisit() then stands for
 * coming back to the menu, which tells what is used up from what lasts.
 */
#include "battle/hero/hero.hpp"
#include "menus/goods.hpp"
#include "support/menu_test.hpp"

namespace {

namespace keys = core::keys;
using menus::Goods;
using menus::MenuControl;
using Hub = support::MenuTest;

TEST_F(Hub, TheFirstVisitSetsTheGoldAndLeavesWishesForLater) {
  // Lets the first start write its own defaults before the test puts its values over them.
  driver.step();
  save().set(keys::ftur, 0);
  save().set(keys::gold, 5000);
  // The wish to open the level map must survive: on the first visit it is neither granted nor
  // cleared.
  MenuControl::slm = true;
  enter();
  EXPECT_EQ(save().get(keys::gold), 100);
  EXPECT_EQ(save().get(keys::ftur), 1);
  EXPECT_FALSE(isShown("LevelMap"));
  EXPECT_TRUE(MenuControl::slm);
}

TEST_F(Hub, OneWishAndOneSkillToAVisit) {
  save().set(keys::levelnv, 29);
  // With both wishes set, the character panel comes first and the level map waits for the next
  // visit. A granted wish is cleared, so neither opens again later.
  MenuControl::openUpgrade = true;
  MenuControl::slm = true;
  enter();
  EXPECT_TRUE(isShown("Panels/Character"));
  EXPECT_FALSE(isShown("LevelMap"));
  EXPECT_EQ(save().get(keys::ulskill2), 1);
  EXPECT_EQ(save().get(keys::ulPassiveskill1), 0);

  revisit();
  EXPECT_FALSE(isShown("Panels/Character"));
  EXPECT_TRUE(isShown("LevelMap"));
  // Six visits in all by the end of this loop, more than there are skills to unlock at level 29.
  // What is still locked is thus held back by the level, not by the number of visits.
  for (int visit = 0; visit < 4; ++visit) revisit();
  EXPECT_FALSE(isShown("LevelMap"));
  EXPECT_EQ(save().get(keys::ulPassiveskill2), 1);
  EXPECT_EQ(save().get(keys::ulPassiveskill3), 0) << "it needs level 30";
}

TEST_F(Hub, AsksForARatingEverySixthVisitUntilItIsGiven) {
  save().set(keys::unlocklevelnormal, 10);
  enter();
  driver.tap("RateControl.feedBack");
  driver.tap("RateControl.SendFeedBack");
  EXPECT_TRUE(driver.shows("Thank you for feedback."));
  // The count runs from the visit that asked: five visits pass in silence and the sixth asks
  // again.
  for (int visit = 1; visit <= 6; ++visit) {
    revisit();
    EXPECT_EQ(isShown("Rating/Panel/Question"), visit == 6) << visit;
  }
  save().set(keys::rate, 1);
  // Even with the count set back to 0, a stored rate keeps the question away.
  save().set(keys::countrate, 0);
  revisit();
  EXPECT_FALSE(isShown("Rating"));
}

TEST_F(Hub, TheBackKeyClosesOneThingAtATimeAndThenAsksToQuit) {
  enter();
  driver.tap("MenuControl.Campain");
  driver.tap("Land/level1");
  // Puts a reward on top of the level's popup and the map, making three layers for the back key to
  // take off one by one.
  hub().ShowNormalItemShop(0, 1);
  for (const char* top : {"Received", "LevelPopup", "LevelMap"}) {
    EXPECT_TRUE(isShown(top)) << top;
    back();
    EXPECT_FALSE(isShown(top)) << top;
  }
  EXPECT_EQ(core::GameStatesControl::Instance->gameState, core::GameState::menu);
  driver.wait(6);

  for (const char* opener : {"MenuControl.infoBt", "MenuControl.settingBt", "MenuControl.UpgreadBt",
                             "MenuControl.InventoryBt", "MenuControl.CustomerBt"}) {
    driver.tap(opener);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.findControl("MenuControl.Campain")) << opener;
    back();
    EXPECT_TRUE(driver.findControl("MenuControl.Campain")) << opener;
  }
  // With nothing left open, the first press asks whether to quit, the second takes the question
  // away, and the third further down asks again.
  back();
  back();
  EXPECT_FALSE(isShown("Notices/Quit"));
  back();
  driver.tap("MenuControl.okeQuit");
  EXPECT_TRUE(driver.world().quitRequested());
}

TEST_F(Hub, GrantsAreStoredAndShown) {
  save().set(keys::gold, 9000);
  enter();
  const std::vector<menus::Reward> rewards{{Goods::gold, 3500}, {Goods::spins, 2}, {Goods::stamina, 50}};
  menus::grantAndShow(hub(), rewards);
  driver.wait(1);
  // 9000 and 3500 make 12500, written in thousands with one decimal.
  EXPECT_EQ(textOf("Wallet/Gold/Amount"), "12.5K");
  EXPECT_EQ(textOf("Wallet/Stamina/Amount"), "200");
  EXPECT_EQ(save().get(keys::countspin), 2);
  EXPECT_EQ(textOf("Cell1/Card/Name"), "Spin");

  const equipment::GearBase wing{.TypeGear = equipment::kind::wing};
  // Plain goods come before gear, and the counts run on across both lists: 2.5 belongs to the
  // first and 3 to the wing.
  hub().ShowAll({1}, {&wing}, {2.5f, 3});
  EXPECT_EQ(textOf("Cell0/Card/Count"), "2.5");
  EXPECT_EQ(textOf("Cell1/Card/Name"), "Phantom Wing");
  EXPECT_EQ(textOf("Cell1/Card/Count"), "3");
  // The three rewards shown before had filled this cell, so showing two must hide it again.
  EXPECT_FALSE(isShown("Cells/Cell2"));
}

TEST_F(Hub, AWalletThatRoundsToAThousandOfALetterShowsTheNextLetter) {
  // 999,999 is 999.999K, which would round to 1000.0K. The letter has to be picked with the
  // rounding in mind, which gives 1.0M. The gems go from 999.96M to 1.0B in the same way.
  save().set(keys::gold, 999'999);
  save().set(keys::gem, 999'960'000);
  enter();
  EXPECT_EQ(textOf("Wallet/Gold/Amount"), "1.0M");
  EXPECT_EQ(textOf("Wallet/Gems/Amount"), "1.0B");
}

TEST_F(Hub, ADragTurnsTheHero) {
  using Phase = engine::PointerEvent::Phase;
  enter();
  const engine::Object& hero = battle::PlayerControl::Instance->object();
  const float facing = hero.right().x;
  // A drag of 180 pixels makes half a turn, so the hero's right side ends up pointing the opposite
  // way. The release at the same place adds nothing.
  for (const auto& [phase, x] : {std::pair{Phase::down, 200.f}, {Phase::move, 380.f}, {Phase::up, 380.f}}) {
    driver.touch(0, phase, x, 420);
    driver.step(2);
  }
  EXPECT_NEAR(hero.right().x, -facing, 0.01f);
}

TEST_F(Hub, TheProfileShowsRecordsAndRenamingCostsThirtyGems) {
  save().set(keys::timeplayed, 3725.9f);
  save().set(keys::unlocklevelhard, 15);
  save().set(keys::gem, 59.5f);
  enter();
  driver.tap("MenuControl.infoBt");
  driver.tap("ProfileControl.ChangeName");
  // 3725.9 seconds are one hour, two minutes and five seconds, with the fraction dropped.
  EXPECT_TRUE(driver.shows("1 : 02 : 05"));
  EXPECT_TRUE(driver.shows("50.00%"));
  driver.step();
  driver.type("<size=90>Bo");
  driver.tap("NameKQRMControl.Oke");
  EXPECT_EQ(textOf("Profile/Card/Name"), "<size=90>Bo");
  EXPECT_EQ(textOf("Player/Plate/Name"), "<size=90>Bo");
  // 59.5 less 30 leaves 29.5, half a gem short of a second renaming, so the panel stays shut
  // below.
  EXPECT_EQ(save().get(keys::gem), 29.5f);
  driver.tap("ProfileControl.ChangeName");
  EXPECT_FALSE(isShown("NameChange"));
}

TEST_F(Hub, SettingsAreStored) {
  enter();
  driver.tap("MenuControl.settingBt");
  driver.wait(0.5f);
  driver.tap("SettingMenu.ChangeEnableEff");
  driver.tap("SettingMenu.OnChangeMusic");
  // The stored value works in reverse: 1 means switched off. The switch that was tapped shows Off
  // after the next visit, and the untouched one, stored as 0, shows On.
  EXPECT_EQ(save().get(keys::enableEff), 1);
  EXPECT_EQ(save().get(keys::enableVibra), 0);
  EXPECT_NEAR(save().get(keys::volumnMusic), 0.5f, 0.01f);
  revisit();
  driver.tap("MenuControl.settingBt");
  EXPECT_TRUE(isShown("Switch0/Toggle/Off"));
  EXPECT_TRUE(isShown("Switch1/Toggle/On"));
}

}  // namespace
