#include <gtest/gtest.h>

#include "battle/hero/hero.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "playtest/shortcuts.hpp"

namespace equipment {
namespace {

namespace keys = core::keys;

/// A returning player in the menu.
class InTheMenu : public testing::Test {
 protected:
  InTheMenu() { playtest::prepareReturningPlayer(driver); }
  void TearDown() override { EXPECT_EQ(driver.errors(), 0); }

  void enter(float gold, float gems = 0) {
    settings().set(keys::gold, gold);
    settings().set(keys::gem, gems);
    playtest::enterMenu(driver);
  }
  static Gear own(int kind, int model) {
    Gear item = CreateGearControl::Instance->CreateGear(model, kind, CreateGearControl::rareRoll, 0);
    AddGearControl::AddGear(item);
    return item;
  }
  /// Whether the text at the end of this path is on the screen.
  bool showsTextAt(std::string_view path) {
    return std::ranges::any_of(driver.texts(), [&](const auto& text) { return text.path.ends_with(path); });
  }
  platform::Settings& settings() { return driver.settings(); }
  static battle::PlayerControl& hero() { return *battle::PlayerControl::Instance; }

  playtest::Driver driver;
};

using EquipmentScreen = InTheMenu;
using CharacterPanel = InTheMenu;

TEST_F(EquipmentScreen, ASwordIsWornUpgradedAndTakenOff) {
  enter(19 + 47);
  const Gear sword = own(kind::weapon, 0);
  const float bareAttack = hero().OriDamage;
  driver.tap("MenuControl.InventoryBt");
  EXPECT_EQ(settings().get(keys::newgear), 0);
  driver.tap("GearUIControl.ShowHelmet");
  EXPECT_TRUE(driver.shows("Item can be dropped"));

  driver.tap("Grid/Item1");
  EXPECT_EQ(showsTextAt("Property2/Line"), sword->indexProperties.size() > 1);
  driver.tap("InfoGearUIControl.Equid");
  EXPECT_EQ(settings().get(keys::indexweapon), 0);
  EXPECT_TRUE(driver.shows("0/15")) << "the worn item is not in the grid";
  const float armedAttack = hero().OriDamage;
  EXPECT_GE(armedAttack, bareAttack + sword->OriValue);

  driver.tap("GearUIControl.ShowWeapon");
  driver.tap("InfoGearUIControl.UpgradeInchar");
  EXPECT_NEAR(hero().OriDamage, armedAttack + sword->speedUpgrade, 0.001f);
  EXPECT_TRUE(showsTextAt("WeaponSlot/Picture/Badge/Level"));
  driver.tap("InfoGearUIControl.Remove");
  EXPECT_EQ(settings().get(keys::indexweapon), keys::nothingWorn);
  EXPECT_EQ(hero().OriDamage, bareAttack);

  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.Upgrade");
  EXPECT_EQ(sword->levelGear, 1) << "one coin short";
  EXPECT_EQ(settings().get(keys::gold), 47);
}

TEST_F(EquipmentScreen, AnItemStopsAtLevelTwenty) {
  enter(1e6f);
  const Gear ring = own(kind::ring, 0);
  ring->levelGear = maxGearLevel - 1;
  const float price = upgradePrice(*ring);
  driver.tap("MenuControl.InventoryBt");
  driver.tap("GearUIControl.OpenRingopUp");
  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.Upgrade");
  driver.tap("InfoGearUIControl.Upgrade");
  EXPECT_TRUE(driver.shows("(Max)"));
  EXPECT_EQ(ring->levelGear, maxGearLevel);
  EXPECT_EQ(settings().get(keys::gold), 1e6f - price);
}

TEST_F(EquipmentScreen, SellingSparesWhatIsWornOrLocked) {
  enter(0);
  for (const int model : {11, 1, 5, 9}) own(kind::weapon, model);
  AddGearControl::EquidWeapon(own(kind::weapon, 0), nullptr);
  driver.tap("MenuControl.InventoryBt");
  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.LockG");
  driver.tap("InfoGearUIControl.Sell");
  driver.tap("InfoGearUIControl.Close");
  EXPECT_EQ(settings().get(keys::gem), 0);

  driver.tap("GearUIControl.SellAll");
  driver.tap("MenuControl.Collect");
  EXPECT_EQ(settings().get(keys::gem), 1 + 2 + 3);
  driver.tap("GearUIControl.SellAll");
  driver.wait(1);
  EXPECT_FALSE(driver.findControl("MenuControl.Collect")) << "nothing is left to sell";

  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.LockG");
  driver.tap("InfoGearUIControl.Sell");
  EXPECT_EQ(settings().get(keys::gem), 6 + 3);
  EXPECT_EQ(AddGearControl::owned(kind::weapon).size(), 1u);
}

TEST_F(EquipmentScreen, AutoEquipWearsTheBestAndWingsWaitForLevelFifteen) {
  settings().set(keys::levelnv, wingLevel - 1);
  enter(0);
  for (const int kind : kind::all) own(kind, 0), own(kind, 5);
  driver.tap("MenuControl.InventoryBt");
  driver.tap("GearUIControl.AutoEquid");
  for (const Gear& worn : {hero().wp, hero().hm, hero().am, hero().rg}) {
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->indexImage, 5);
  }
  EXPECT_EQ(hero().object().name, "Player5");

  driver.tap("GearUIControl.OpenCustome");
  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.Equid");
  EXPECT_TRUE(driver.shows("player level 15"));
  EXPECT_FALSE(hero().wi);
  settings().set(keys::levelnv, wingLevel);
  driver.tap("InfoGearUIControl.Equid");
  EXPECT_EQ(hero().wing->name, "wing5");
}

TEST_F(CharacterPanel, StatsCostGoldAndEveryFifthLevelGems) {
  settings().set(keys::healths, 3);
  enter(1000, 10);
  driver.tap("MenuControl.UpgreadBt(0)");
  driver.tap("Health/Buy");
  const float goldLeft = settings().get(keys::gold);
  EXPECT_LT(goldLeft, 1000);
  driver.tap("Health/Buy");
  EXPECT_EQ(settings().get(keys::gem), 0);
  EXPECT_EQ(settings().get(keys::gold), goldLeft);
  EXPECT_TRUE(driver.shows("Lv.6"));

  settings().set(keys::gold, 1);
  driver.tap("Health/Buy");
  driver.restart();
  EXPECT_EQ(settings().get(keys::healths), 5);
  EXPECT_EQ(settings().get(keys::gold), 1);
}

TEST_F(CharacterPanel, ASkillLevelTakesGoldAndAPoint) {
  settings().set(keys::skillpoint, 3);
  settings().set(keys::attack1, 19);
  enter(1e6f);
  driver.tap("MenuControl.UpgreadBt(0)");
  driver.tap("CharacterTab.SkillBt");
  EXPECT_EQ(settings().get(keys::skill1countdown), 30) << "the tables start from a new player's values";
  EXPECT_EQ(settings().get(keys::Passiveskill5value), 3);
  driver.tap("SkillUIControl.BuyGold");
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_EQ(settings().get(keys::attack1), 20);
  EXPECT_TRUE(driver.shows("Max"));

  driver.tap("Row/skill3");
  EXPECT_TRUE(driver.shows("Locked"));
  driver.tap("Row/skill1");
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_GT(settings().get(keys::skill1value), 0);
  EXPECT_LT(settings().get(keys::skill1countdown), 30);
  driver.tap("Row/Passiveskill5");
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_EQ(settings().get(keys::Passiveskill5value), 2.9f);

  const float goldLeft = settings().get(keys::gold);
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_TRUE(driver.shows("No Skillpoint"));
  EXPECT_EQ(settings().get(keys::Passiveskill5), 2);
  EXPECT_EQ(settings().get(keys::gold), goldLeft);
}

}  // namespace
}  // namespace equipment
