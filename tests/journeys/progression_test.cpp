#include "battle/hero/hero.hpp"
#include "equipment/gear/owned_gear.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "playtest/fighting.hpp"
#include "support/menu_test.hpp"

namespace {

namespace keys = core::keys;

/// The game's loop, by taps alone: fight, come home, grow stronger, fight again.
class Progression : public support::MenuTest {
 protected:
  /// From the hub into the first level, as far as the hero's first blow. Gives the damage of that blow.
  float startTheFirstLevel() {
    driver.tap("MenuControl.Campain");
    driver.tap("level1");
    driver.tap("SelectLevelControl.Play");
    driver.waitForScene(core::sceneName({}));
    const auto damage = [] { return battle::PlayerControl::Instance->CurrentDame; };
    EXPECT_TRUE(fighter().fightUntil([&] { return damage() > 0; }, 30));
    return damage();
  }

  void winAndGoHome() {
    ASSERT_TRUE(fighter().fightToTheEnd());
    for (int second = 0; second < 12; ++second) {
      driver.wait(1);
      if (driver.findControl("LevelUpControl.deActive")) driver.tap("LevelUpControl.deActive");
    }
    driver.tap("InitUIPlayerControl.Home");
    driver.waitForScene(core::scenes::menu);
  }

  /// The first upgrade of the worn sword, of the attack stat and of the first skill.
  static float shoppingBill() {
    constexpr float statAndSkill = 130;
    return equipment::ReturnPriceUpgrade(*equipment::AddGearControl::worn(equipment::kind::weapon)) +
           statAndSkill;
  }

  playtest::Fighter fighter() { return {driver, playtest::Fighter::Hands::touch}; }
};

TEST_F(Progression, WhatAWinBuysIsKeptAndHitsHarder) {
  save().erase(keys::enemykilled);  // So the first kill drops a sword.
  enter();
  const float bareBlow = startTheFirstLevel();
  winAndGoHome();
  driver.tap("MenuControl.InventoryBt");
  driver.tap("GearUIControl.AutoEquid");
  driver.tap("GearUIControl.Close");
  for (int wins = 1; hub().Gold() < shoppingBill(); ++wins) {
    ASSERT_LT(wins, 6) << "the first level pays too little for " << shoppingBill();
    startTheFirstLevel();
    winAndGoHome();
  }

  driver.tap("MenuControl.InventoryBt");
  driver.tap("GearUIControl.ShowWeapon");
  driver.tap("InfoGearUIControl.UpgradeInchar");
  driver.tap("InfoGearUIControl.Close");
  driver.tap("GearUIControl.Close");
  driver.tap("MenuControl.UpgreadBt(0)");
  driver.tap("Attack/Buy");
  driver.tap("CharacterTab.SkillBt");
  driver.tap("SkillUIControl.BuyGold");
  const float goldLeft = hub().Gold();

  driver.restart();
  enter();
  EXPECT_EQ(hub().Gold(), goldLeft);
  EXPECT_GT(save().get(keys::countStar(core::Mode::normal, 1)), 0);
  EXPECT_EQ(save().get(keys::attacks), 1);
  EXPECT_EQ(save().get(keys::attack1), 2);
  const equipment::Gear sword = equipment::AddGearControl::worn(equipment::kind::weapon);
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->levelGear, 1);
  EXPECT_GT(startTheFirstLevel(), bareBlow + sword->mainStat());
}

}  // namespace
