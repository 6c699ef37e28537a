/*
 * Plays battles to their end and checks what the result panel shows, pays and stores. Most tests
 * enter an empty field or a tower floor, set the counters a real fight would have filled, and
 * declare the win through the fixture. They then compare the settings with values read beforehand
 * and tap the panel's buttons. Battle state lives in shared instances, so counters have to be set
 * after the battle is entered and before the win is declared.
 */
#include <fmt/format.h>

#include "battle/hud/battle_display.hpp"
#include "battle/results/tip.hpp"
#include "core/tuning.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/hub/hub.hpp"
#include "menus/tower/tower_data.hpp"
#include "support/battle.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::Mode;
using equipment::AddGearControl;
using menus::MenuControl;

/// The hero is of a level that no payment here raises.
class Results : public support::BattleTest {
 protected:
  // Runs before each test's body; the level-up test calls it again with level 1 to get a hero whom
  // a small payment can raise.
  Results() { playtest::prepareVeteran(driver, 20); }

  static InitUIPlayerControl& display() { return *InitUIPlayerControl::Instance; }
  /// Declares the win, and waits until a button of its panel can be tapped.
  void winUntil(std::string_view control) {
    // Setting the state skips the fight, so only what the test put into the counters is paid.
    core::GameStatesControl::Instance->gameState = core::GameState::win;
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(driver.waitUntil(
        [&] {
          if (driver.findControl("AdCard.Close")) driver.tap("AdCard.Close");
          // A tip panel ends the wait too, which lets the tips test call win() in a loop until one
          // appears.
          return driver.findControl(control) || !active<notiEndgame>().empty();
        },
        20));
  }
  void win() {
    winUntil("InitUIPlayerControl.Home");
    driver.wait(1);
  }
  void watchVideo(std::string_view control) {
    driver.tap(control);
    driver.wait(6);
  }
  /// What the video buttons offer.
  int multiplier() { return driver.shows("x2") ? 2 : driver.shows("x3") ? 3 : 4; }
  // Floors count from 0 here but from 1 in the panel's titles, so the floor after 18 is shown as
  // TOWER 20.
  void enterFloor(int floor) {
    playtest::enterTower(driver, floor);
    playtest::holdWaves();
  }
  static const auto& floorStars(int floor) {
    return menus::TowerBase::Instance->listItemTower.itemTowers[floor].star;
  }
};

TEST_F(Results, AWinStoresMoreGoldThanItShowsAndAVideoMultipliesWhatItShows) {
  // Level 4 has to be the highest open one, or winning it would not open level 5.
  settings().set(keys::unlocklevelnormal, 4);
  settings().set(keys::Passiveskill1value, 50);
  enterEmptyField({Mode::normal, 4});
  const core::VipInfo vip{.increaseGold = 25, .boostExp = 10};
  core::GameStatesControl::Instance->vipCur = &vip;
  // Of these 200 gold the skill's 50 percent makes the 300 shown. The VIP's 25 percent adds 50
  // that is stored but not shown, hence 350. The level bonus of 4 × 10 + 100 = 140 comes on top.
  manager().goldLevel = 200;
  manager().exp = 500;  // As the kills paid it, with its bonuses.
  // With 200 seconds left and a negative damage count, two stars are earned and the third stays at
  // 0.
  waves().timeCountDown = 200;
  hero().DamageTaken = -1;
  const float gold = settings().get(keys::gold);
  win();

  EXPECT_EQ(settings().get(keys::gold), gold + 350 + 140);
  EXPECT_TRUE(driver.shows("300  (+140)"));
  EXPECT_FALSE(driver.shows(":-")) << "a time bonus does not make the time negative";
  EXPECT_EQ(settings().get(keys::countStar(Mode::normal, 4)), 2);
  EXPECT_EQ(settings().get(keys::countStarmap(Mode::normal, 4, 3)), 0);
  EXPECT_EQ(settings().get(keys::unlocklevelnormal), 5);
  EXPECT_EQ(settings().get(keys::selectmap), "mapnormal5");

  // Read before a video is watched, because the check of the experience below uses the same
  // factor.
  const int times = multiplier();
  watchVideo("Gold/Video");
  // The first share is already paid, so the video adds the shown 300 only times - 1 times: x3 adds
  // 600 and the panel then reads 900.
  EXPECT_EQ(settings().get(keys::gold), gold + 490 + 300.f * static_cast<float>(times - 1));
  EXPECT_TRUE(driver.shows(std::to_string(300 * times) + "  (+140)"));
  // The button goes once it has paid, so the same gold cannot be multiplied twice.
  EXPECT_FALSE(driver.findControl("Gold/Video"));

  // The video multiplies the experience as the panel shows it, and adds no bonus to it a second time.
  const float exp = settings().get(keys::exp);
  watchVideo("Experience/Video");
  EXPECT_NEAR(settings().get(keys::exp), exp + 500.f * static_cast<float>(times - 1), 0.01f);
  EXPECT_TRUE(driver.shows(std::to_string(500 * times) + "  (+"));
  EXPECT_FALSE(driver.findControl("Experience/Video"));

  watchVideo("UIGearEndGame.ShowAds");
  EXPECT_FALSE(driver.shows("Free Item"));
}

// The popup before a level and the win panel's brackets tell of the bonus that the win pays.
TEST_F(Results, TheLevelBonusIsPromisedAndShownAsItIsPaid) {
  const struct {
    core::Level level;
    float vipExp;
    int gold, experience;
  } cases[]{// Hard 4: 4 × 10 + 100 gold, and 4² × 5 + 100 experience times its map's 5.9.
            // Hard 10: 10² × 5 + 100 times the VIP's 1.1 and the map's 8.7.
            {{Mode::hard, 4}, 0, 140, 1062},
            {{Mode::hard, 10}, 10, 200, 5742}};
  core::VipInfo vip;
  for (const auto& [level, vipExp, gold, experience] : cases) {
    SCOPED_TRACE(core::levelName(level));
    settings().set(keys::unlocklevel(level.mode), level.number);
    enterEmptyField(level);
    vip.boostExp = vipExp;
    core::GameStatesControl::Instance->vipCur = &vip;
    const float goldBefore = settings().get(keys::gold), expBefore = settings().get(keys::exp);
    // Nothing is killed in the empty field, so the bonus is the whole payment and the panel shows
    // 0 before the brackets. For hard 4 the experience is 180 × 5.9 = 1062; for hard 10 it is 600
    // × 1.1 × 8.7 = 5742.
    win();
    EXPECT_EQ(settings().get(keys::gold), goldBefore + static_cast<float>(gold));
    EXPECT_NEAR(settings().get(keys::exp), expBefore + static_cast<float>(experience), 0.01f);
    EXPECT_TRUE(driver.shows(fmt::format("0  (+{})", gold)));
    EXPECT_TRUE(driver.shows(fmt::format("0  (+{})", experience)));

    // Replaying opens the popup for the level just won, which must promise the same amounts that
    // were paid.
    driver.tap("InitUIPlayerControl.RePlay");
    EXPECT_TRUE(driver.shows(fmt::format("+ {} GOLD", gold)));
    EXPECT_TRUE(driver.shows(fmt::format("+ {} EXP", experience)));
  }
}

TEST_F(Results, ADefeatPaysItsGoldButNoBonusStarOrNextLevel) {
  enterEmptyField();
  // A count just short of the fifth win shows that a defeat sets the row of wins back to 0.
  MenuControl::wincount = 4;
  manager().goldLevel = 70;
  // The 3 kills of this battle are added to the 10 stored before, even though the battle is lost.
  manager().countEDie = 3;
  settings().set(keys::enemykilled, 10);
  driver.network.up = false;
  const float gold = settings().get(keys::gold);
  hero().DieCall(PlayerControl::killed);
  ASSERT_TRUE(driver.waitUntil([&] { return driver.shows("Retry"); }));
  EXPECT_TRUE(driver.shows("00:00")) << "the battle's time, as its clock shows it";

  EXPECT_EQ(settings().get(keys::gold), gold + 70);
  EXPECT_EQ(settings().get(keys::enemykilled), 13);
  EXPECT_EQ(settings().get(keys::countStar(Mode::normal, 1)), 0);
  EXPECT_EQ(*MenuControl::wincount, 0);
  // With the network down neither x2 nor x3 is on screen, and multiplier() then falls through to
  // 4.
  EXPECT_EQ(multiplier(), 4);
  EXPECT_FALSE(driver.shows("Next"));
}

TEST_F(Results, TheLevelUpPanelOpensOnceAndHoldsThePlayerUntilItIsClosed) {
  // Replaces the fixture's level 20 hero, so that the 21 experience below is enough for a new
  // level.
  playtest::prepareVeteran(driver, 1);
  enterEmptyField();
  manager().ChangeExp(21, false);
  winUntil("LevelUpControl.deActive");
  // Called directly, since the open panel is in the way of a tap. The state staying at win shows
  // that the call was ignored.
  display().Home();
  EXPECT_EQ(state(), core::GameState::win);
  driver.tap("LevelUpControl.deActive");
  driver.wait(2);
  // Had the level-up panel opened a second time, this tap would not lead to the menu.
  driver.tap("InitUIPlayerControl.Home");
  driver.waitForScene("Menu");
}

TEST_F(Results, ATowerStarPaysOnceAndBeforeAnyButtonShows) {
  enterFloor(0);
  const auto rewards = waves().rewaredTowers->rewaredTowers;
  const float gems = settings().get(keys::gem), gold = settings().get(keys::gold);
  // Costs the third star, so the first win earns two and pays only the first two rewards.
  hero().DamageTaken2 = -1;
  // Uses winUntil and not win(), whose extra second would hide a payment that came after the
  // buttons.
  winUntil("InitUIPlayerControl.Home");
  EXPECT_EQ(settings().get(keys::gem), gems + static_cast<float>(rewards[0].count + rewards[1].count));

  enterFloor(0);
  EXPECT_EQ(floorStars(0), (std::array{1, 1, 0}));
  win();
  // The second win adds only the third reward; paying the first two again would break this sum.
  EXPECT_EQ(settings().get(keys::gem),
            gems + static_cast<float>(rewards[0].count + rewards[1].count + rewards[2].count));
  EXPECT_EQ(menus::TowerBase::Instance->listItemTower.indexTower, 1);
  EXPECT_EQ(settings().get(keys::gold), gold);
}

TEST_F(Results, AWingThatFindsNoRoomWaitsOnItsStar) {
  constexpr int wingFloor = 4, wing = equipment::kind::wing;
  enterFloor(wingFloor);
  ASSERT_TRUE(waves().rewaredTowers->rewaredTowers[0].isWing());
  // Fills the wing store: AddGear answers false once there is no room, and that ends the loop.
  while (AddGearControl::AddGear(equipment::CreateGearControl::Instance->CreateGear(0, wing, 70, 0))) {
  }
  win();
  // The star of the wing stays at 0 while the other two are earned, so a later win can still claim
  // it.
  EXPECT_EQ(floorStars(wingFloor), (std::array{0, 1, 1}));
  EXPECT_FALSE(driver.world().find("Reward0/Prize"));

  // The cast builds a temporary Gear, so the argument is not itself an element of the list being
  // shortened.
  ASSERT_TRUE(AddGearControl::RemoveGear(equipment::Gear(AddGearControl::owned(wing).back())));
  const std::size_t owned = AddGearControl::owned(wing).size();
  enterFloor(wingFloor);
  win();
  EXPECT_EQ(AddGearControl::owned(wing).size(), owned + 1);
  EXPECT_TRUE(driver.world().find("Reward0/Prize"));
}

// Whether a tip shows is partly chance, so battles are won until one does, with 30 as the limit.
// The first can come at the fifth win, and showing it sets the count back to 0.
TEST_F(Results, TipsStartAtTheFifthWinAndAreTriedUntilOneShows) {
  int wins = 0;
  do {
    enterEmptyField();
    win();
  } while (++wins < 30 && active<notiEndgame>().empty());
  EXPECT_GE(wins, 5);
  ASSERT_EQ(active<notiEndgame>().size(), 1u);
  EXPECT_EQ(*MenuControl::wincount, 0);

  // Puts a known tip in place of the drawn one, so that the shop page OnGo asks for is fixed.
  active<notiEndgame>()[0]->Init(5);
  driver.tap("notiEndgame.OnGo");
  EXPECT_EQ(*MenuControl::openShop, 5);
  EXPECT_EQ(settings().get(keys::nextscenes), "Menu");
}

TEST_F(Results, OnlyASetThatIsOnSaleIsOffered) {
  enterEmptyField();
  // Wears a weapon and a helmet of one model, then enters a new battle so that it starts with the
  // pair on. The button to wait for differs, because an offer puts its own panel before the
  // result's Home button. Returns the count of offers, 0 for model 12 and 1 for model 8.
  const auto offersAfterWearing = [&](int model, std::string_view button) {
    for (const int kind : {equipment::kind::weapon, equipment::kind::helmet}) {
      const equipment::Gear gear = equipment::CreateGearControl::Instance->CreateGear(model, kind, 70, 0);
      AddGearControl::AddGear(gear);
      AddGearControl::equip(kind, gear, AddGearControl::worn(kind));
    }
    enterEmptyField();
    EXPECT_TRUE(hero().CheckDo());
    winUntil(button);
    return core::GameStatesControl::Instance->countDownGear;
  };
  EXPECT_EQ(offersAfterWearing(12, "InitUIPlayerControl.Home"), 0);
  EXPECT_EQ(offersAfterWearing(8, "SaleInventoryIngame.Buy"), 1);
  // Weapon and helmet are worn, so the piece offered is the armor that the set still lacks.
  EXPECT_TRUE(driver.waitUntil([&] { return driver.shows("Do you want get Red Armor for Red set"); }));
}

TEST_F(Results, NextFromTheLastFloorWithAMapSaysAtOnceThatNoneIsAbove) {
  constexpr auto noneAbove = "Endless mode are currently in development";
  // After floor 18 the popup for the next floor opens with its Fight button; after 19 the message
  // takes its place. No wait follows the tap, so either has to come at once.
  for (const auto& [floor, offers] : {std::pair{18, true}, {19, false}}) {
    enterFloor(floor);
    win();
    driver.tap("InitUIPlayerControl.Next");
    EXPECT_EQ(driver.shows(noneAbove), !offers) << floor;
    EXPECT_EQ(driver.shows(fmt::format("TOWER {}", floor + 2)), offers) << floor;
    EXPECT_EQ(driver.findControl("InitUIPlayerControl.Fight").has_value(), offers) << floor;
  }
}

}  // namespace
}  // namespace battle
