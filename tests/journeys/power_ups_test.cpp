#include "menus/level_start/power_ups.hpp"

#include <fmt/format.h>

#include "battle/hero/hero.hpp"
#include "menus/level_start/stamina.hpp"
#include "playtest/fighting.hpp"
#include "support/menu_test.hpp"

namespace {

namespace keys = core::keys;
using menus::PowerUpControl;

/// A player who owns two of each power-up.
class PowerUps : public support::MenuTest {
 protected:
  PowerUps() {
    for (const keys::IntKey& count : counts) save().set(count, 2);
    save().set(keys::levelnv, 10);  // The tower is open.
  }

  void armAll() {
    for (const char* toggle : {"OnPOwerAttack", "OnPOwerDefense", "OnPOwerHealths", "OnPOwerAutoplay"})
      driver.tap(std::string("PopUpSlLevelControl.") + toggle);
    for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(isShown(fmt::format("Power{}/Armed", slot)));
  }
  static bool anyArmed() {
    return PowerUpControl::powerUpAttack || PowerUpControl::powerUpDefense ||
           PowerUpControl::powerUpHealths || PowerUpControl::AutoPlay;
  }
  /// As the popup leaves them for the next battle.
  static void armAllForTheNextBattle() {
    for (auto* armed : {&PowerUpControl::powerUpAttack, &PowerUpControl::powerUpDefense,
                        &PowerUpControl::powerUpHealths, &PowerUpControl::AutoPlay}) {
      *armed = true;
    }
  }
  std::vector<int> owned() {
    std::vector<int> amounts;
    for (const keys::IntKey& count : counts) amounts.push_back(save().get(count));
    return amounts;
  }
  static void drainStamina() {
    menus::StaminaControl& stamina = *menus::StaminaControl::Instance;
    stamina.changeStamina(-stamina.Stamina, false);
  }
  /// Declares the win of a battle whose waves are held, and waits for the buttons of its panel.
  void winTheBattle() {
    playtest::holdWaves();
    core::GameStatesControl::Instance->gameState = core::GameState::win;
    ASSERT_TRUE(driver.waitUntil(
        [&] {
          if (driver.findControl("AdCard.Close")) driver.tap("AdCard.Close");
          return driver.findControl("InitUIPlayerControl.Next").has_value();
        },
        20));
  }
  /// Home from a battle by the pause menu, past the advert that it may show.
  void goHomeByThePauseMenu() {
    driver.tap("PausePopUp.ActiveObject");
    driver.tap("PausePopUp.Home");
    driver.waitForScene(core::scenes::menu);
    if (driver.findControl("AdCard.Close")) driver.tap("AdCard.Close");
  }
  /// A tap where the control is now, with no wait for it to come to rest.
  void tapAtOnce(std::string_view control) {
    const std::optional<playtest::ControlInfo> found = driver.findControl(control);
    if (!found) throw std::runtime_error(fmt::format("'{}' can't be tapped", control));
    driver.tap(found->area.x + found->area.w / 2, found->area.y + found->area.h / 2);
  }
  static battle::PlayerControl& hero() { return *battle::PlayerControl::Instance; }
  void takeAVipTier() {
    driver.tap("VipUIControl.Init");
    driver.tap("Tier1/Take");
    driver.wait(1);
  }

  static constexpr std::array counts{keys::powerupAttack, keys::powerupDefense, keys::powerupHealths,
                                     keys::autoplay};
};

TEST_F(PowerUps, EveryWayOutOfThePopupButItsBattleDisarmsThem) {
  const struct {
    const char* way;
    std::function<void()> leave;
  } ways[]{
      {"the wallet's plus over the level map",
       [&] {
         driver.tap("MenuControl.Campain");
         driver.tap("Land/level1");
         armAll();
         driver.tap("Stamina/Plus");
       }},
      {"the wallet's plus over the tower",
       [&] {
         driver.tap("MenuControl.EndLessMode");
         driver.tap("TowerControl.Show");
         armAll();
         driver.tap("Gold/Plus");
       }},
      {"the store, for want of stamina",
       [&] {
         driver.tap("MenuControl.Campain");
         driver.tap("Land/level1");
         armAll();
         drainStamina();
         driver.tap("Fight");
         driver.tap("OutOffGoldControl.BuyNow");
       }},
      {"the end screen's store, for want of stamina",
       [&] {
         playtest::enterLevel(driver, {});
         winTheBattle();
         driver.tap("InitUIPlayerControl.Next");
         armAll();
         drainStamina();
         driver.tap("InitUIPlayerControl.Fight");
         driver.tap("OutOffGoldControl.BuyNow");
         driver.waitForScene(core::scenes::menu);
       }},
  };
  enter();
  for (const auto& [way, leave] : ways) {
    leave();
    EXPECT_FALSE(anyArmed()) << way;
    ASSERT_TRUE(isShown("Panels/Store")) << way;
    back();
  }
  takeAVipTier();
  EXPECT_EQ(owned(), (std::vector{2, 2, 2, 2}));
}

TEST_F(PowerUps, TheFightOfThePopupTakesThemIntoItsBattle) {
  enter();
  driver.tap("MenuControl.Campain");
  driver.tap("Land/level1");
  armAll();
  driver.tap("Fight");
  driver.waitForScene(core::sceneName({}));
  driver.step();
  EXPECT_EQ(owned(), (std::vector{1, 1, 1, 1}));
  EXPECT_TRUE(battle::PlayerControl::Instance->AutoPlay);

  // And from the end screen into the next battle.
  winTheBattle();
  driver.tap("InitUIPlayerControl.RePlay");
  armAll();
  driver.tap("InitUIPlayerControl.Fight");
  EXPECT_TRUE(driver.waitUntil([&] { return owned() == std::vector{0, 0, 0, 0}; }));
  EXPECT_FALSE(anyArmed());
}

TEST_F(PowerUps, OnlyTheBattleThatTheyWereArmedForSpendsThem) {
  const struct {
    const char* hero;
    std::function<void()> make;
    bool spends;
  } heroes[]{
      {"on show in the menu, after a VIP tier", [&] { takeAVipTier(); }, false},
      {"of a try-out",
       [&] {
         menus::MenuControl::indexGeartry = 1;
         playtest::enterBattle(driver, core::scenes::tryOut, core::GameType::trymode);
       },
       false},
      {"of a level", [&] { playtest::enterLevel(driver, {}); }, true},
      {"of a floor", [&] { playtest::enterTower(driver, 0); }, true},
  };
  enter();
  for (const auto& [hero, make, spends] : heroes) {
    for (const keys::IntKey& count : counts) save().set(count, 2);
    armAllForTheNextBattle();
    make();
    driver.step();
    EXPECT_EQ(owned(), std::vector(counts.size(), spends ? 1 : 2)) << hero;
    EXPECT_EQ(anyArmed(), !spends) << hero;
    menus::MenuControl::indexGeartry = 100;
    revisit();
  }
}

TEST_F(PowerUps, AFloorPaidForInTheTowerStartsWithWhatWasArmedAndNothingOnceClosed) {
  enter();
  // Armed, then closed: the floor starts without them.
  driver.tap("MenuControl.EndLessMode");
  driver.tap("TowerControl.Show");
  driver.tap("PopUpSlLevelControl.OnPOwerHealths");
  driver.tap("PopUpSlLevelControl.OnPOwerAutoplay");
  driver.tap("PopUpSlLevelControl.Close");
  driver.tap("TowerControl.Show");
  EXPECT_FALSE(isShown("Power2/Armed"));
  driver.tap("TowerControl.Fight");
  driver.waitForScene(core::scenes::tower);
  driver.step();
  const float health = hero().hp;
  EXPECT_FALSE(hero().AutoPlay);
  EXPECT_FALSE(driver.shows("AUTO")) << "the auto-play switch";
  EXPECT_EQ(owned(), (std::vector{2, 2, 2, 2}));

  // Armed and paid for: the hero starts with them.
  goHomeByThePauseMenu();
  driver.tap("MenuControl.EndLessMode");
  driver.tap("TowerControl.Show");
  driver.tap("PopUpSlLevelControl.OnPOwerHealths");
  driver.tap("PopUpSlLevelControl.OnPOwerAutoplay");
  driver.tap("TowerControl.Fight");
  driver.waitForScene(core::scenes::tower);
  driver.step();
  EXPECT_FLOAT_EQ(hero().hp, health * 1.3f);
  EXPECT_TRUE(hero().AutoPlay);
  EXPECT_TRUE(driver.shows("AUTO"));
  EXPECT_EQ(owned(), (std::vector{2, 2, 1, 1}));
  EXPECT_FALSE(anyArmed());
}

// What the popup hands on does not hang on where the loading screen is going as the popup hides. Here the
// screen is still fading from over the menu, on the way in from a level, while a quick player arms a power-up
// and leaves by the wallet's plus: the level button has named a battle scene by then.
TEST_F(PowerUps, APopupLeftWhileTheLoadingScreenStillFadesHandsNothingOn) {
  enter();
  driver.tap("MenuControl.Campain");
  driver.tap("Land/level1");
  driver.tap("Fight");
  driver.waitForScene(core::sceneName({}));
  winTheBattle();
  driver.tap("InitUIPlayerControl.Home");
  ASSERT_TRUE(driver.waitUntil(
      [&] { return driver.world().sceneName() == core::scenes::menu && !driver.world().loading(); }));
  driver.step();
  for (const char* control :
       {"MenuControl.Campain", "Land/level1", "PopUpSlLevelControl.OnPOwerAttack", "Stamina/Plus"}) {
    tapAtOnce(control);
  }
  ASSERT_TRUE(core::LoadingControl::Instance->object().active()) << "the loading screen had gone already";
  ASSERT_TRUE(isShown("Panels/Store"));
  EXPECT_FALSE(anyArmed());
}

}  // namespace
