/*
 * Plays the inventory and the character panel through taps, and checks the hero's stats, the
 * stored balances and the texts on the way. The fixture stores gold and gems before entering the
 * menu and makes gear directly, so a test knows the item it later taps. Gear handles are shared
 * pointers, so an upgrade made on the screen shows through the handle a test holds. Several tests
 * end with a purchase or sale that must be refused and leave the balances alone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/hero/hero.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "equipment/gear/gear_json.hpp"
#include "equipment/gear/gear_list.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "support/menu_test.hpp"

namespace equipment {
namespace {

namespace keys = core::keys;

class InTheMenu : public support::MenuTest {
 protected:
  void enterWith(float gold, float gems = 0) {
    save().set(keys::gold, gold);
    save().set(keys::gem, gems);
    enter();
  }
  // CreateGear takes the model before the kind, the reverse of this helper. The handle returned
  // shares the item with the player's list.
  static Gear own(int kind, int model) {
    Gear item = CreateGearControl::Instance->CreateGear(model, kind, CreateGearControl::rareRoll, 0);
    AddGearControl::AddGear(item);
    return item;
  }
  static battle::PlayerControl& hero() { return *battle::PlayerControl::Instance; }
};

using EquipmentScreen = InTheMenu;
using CharacterPanel = InTheMenu;

TEST_F(EquipmentScreen, ASwordIsWornUpgradedAndTakenOff) {
  // The first upgrade takes 19 and leaves 47, one less than the second costs.
  enterWith(19 + 47);
  const Gear sword = own(kind::weapon, 0);
  const float bareAttack = hero().OriDamage;
  driver.tap("MenuControl.InventoryBt");
  EXPECT_EQ(save().get(keys::newgear), 0);
  driver.tap("GearUIControl.ShowHelmet");
  EXPECT_TRUE(driver.shows("Item can be dropped"));

  // No helmet is worn, so the tap above only gave a hint and the grid still lists weapons: its
  // first item is the sword.
  driver.tap("Grid/Item1");
  EXPECT_EQ(isShown("Property2"), sword->indexProperties.size() > 1);
  driver.tap("InfoGearUIControl.Equid");
  EXPECT_EQ(save().get(keys::indexweapon), 0);
  EXPECT_TRUE(driver.shows("1/15")) << "the worn item takes a slot";
  EXPECT_TRUE(isShown("Shelf/Empty")) << "but has none in the grid";
  const float armedAttack = hero().OriDamage;
  // At least, not exactly: this leaves room for what the sword's properties add on top of its base
  // value.
  EXPECT_GE(armedAttack, bareAttack + sword->OriValue);

  driver.tap("GearUIControl.ShowWeapon");
  driver.tap("InfoGearUIControl.UpgradeInchar");
  EXPECT_NEAR(hero().OriDamage, armedAttack + sword->speedUpgrade, 0.001f);
  EXPECT_EQ(textOf("WeaponSlot/Picture/Badge/Level"), "+1");
  driver.tap("InfoGearUIControl.Remove");
  EXPECT_EQ(save().get(keys::indexweapon), keys::nothingWorn);
  EXPECT_EQ(hero().OriDamage, bareAttack);

  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.Upgrade");
  EXPECT_EQ(sword->levelGear, 1) << "one coin short";
  EXPECT_EQ(save().get(keys::gold), 47);
}

TEST_F(EquipmentScreen, AnItemStopsAtLevelTwenty) {
  enterWith(1e6f);
  const Gear ring = own(kind::ring, 0);
  ring->levelGear = maxGearLevel - 1;
  // Taken before the upgrades, while the ring is still at the level this price is for. The second
  // tap below finds it at the limit and must charge nothing.
  const float price = ReturnPriceUpgrade(*ring);
  driver.tap("MenuControl.InventoryBt");
  driver.tap("GearUIControl.OpenRingopUp");
  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.Upgrade");
  driver.tap("InfoGearUIControl.Upgrade");
  EXPECT_TRUE(driver.shows("(Max)"));
  EXPECT_EQ(ring->levelGear, maxGearLevel);
  EXPECT_EQ(save().get(keys::gold), 1e6f - price);
}

TEST_F(EquipmentScreen, SellingSparesWhatIsWornOrLocked) {
  enterWith(0);
  // These four spares are worth nine gems: selling all brings six and passes over the locked one,
  // which fetches its three once unlocked. The worn weapon stays to the end.
  for (const int model : {11, 1, 5, 9}) own(kind::weapon, model);
  AddGearControl::EquidWeapon(own(kind::weapon, 0), nullptr);
  driver.tap("MenuControl.InventoryBt");
  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.LockG");
  driver.tap("InfoGearUIControl.Sell");
  driver.tap("InfoGearUIControl.Close");
  EXPECT_EQ(save().get(keys::gem), 0);

  driver.tap("GearUIControl.SellAll");
  driver.tap("MenuControl.Collect");
  EXPECT_EQ(save().get(keys::gem), 1 + 2 + 3);
  driver.tap("GearUIControl.SellAll");
  driver.wait(1);
  EXPECT_FALSE(driver.findControl("MenuControl.Collect")) << "nothing is left to sell";

  driver.tap("Grid/Item1");
  driver.tap("InfoGearUIControl.LockG");
  driver.tap("InfoGearUIControl.Sell");
  EXPECT_EQ(save().get(keys::gem), 6 + 3);
  EXPECT_EQ(AddGearControl::owned(kind::weapon).size(), 1u);
}

TEST_F(EquipmentScreen, TheSlotsCountWhatTheLimitCountsAndSellAllSellsOnlyWhatTheGridShows) {
  // A stored list may have outgrown the limit: it is kept whole, and its worst wait out of view, with the
  // count in red. The best fifteen are of the first set, at a gem each, and the others of the third, at
  // three.
  const struct {
    int items, worn;
    std::string slots;
    // The grid shows fifteen items besides the worn one. With 17 items and index 3 worn, that is
    // fourteen of the first set and one of the third, so 14 + 3 gems; the worn one and one more
    // remain, and the second sale brings 3. With index 16 worn, all fifteen of the first set go
    // for 15, and two of the third follow for 6.
    float firstSale;
    std::string left;
    float secondSale;
  } lists[]{{15, 3, "green>15/15", 14, "1/15", 0},
            {17, 3, "red>17/15", 14 + 3, "2/15", 3},
            {18, 16, "red>18/15", 15, "3/15", 6}};
  for (const auto& [items, worn, slots, firstSale, left, secondSale] : lists) {
    SCOPED_TRACE(slots);
    std::vector<Gear> weapons;
    for (int i = 0; i < items; ++i) {
      const Gear& weapon = weapons.emplace_back(std::make_shared<GearBase>());
      weapon->idGear = fmt::format("weapon{}", i);
      weapon->TypeRate = rarity::rare;
      weapon->OriValue = static_cast<float>(100 - i);
      weapon->indexImage = i < GearList::capacity ? 0 : 8;
      weapon->isSelect = i == worn;
    }
    save().set(keys::listweapon, gearListToJson(keys::listweapon.name(), weapons));
    // This key holds the worn weapon's model, not its place in the list. Up to fifteen weapons
    // here share a model, so isSelect has to tell which of them is worn.
    save().set(keys::indexweapon, weapons[static_cast<std::size_t>(worn)]->indexImage);
    save().set(keys::gem, 0);
    enter();
    driver.tap("MenuControl.InventoryBt");
    EXPECT_TRUE(driver.shows("Slots: <color=" + slots + " </color>"));
    EXPECT_TRUE(AddGearControl::CheckCount(kind::weapon));

    driver.tap("GearUIControl.SellAll");
    driver.tap("MenuControl.Collect");
    EXPECT_EQ(save().get(keys::gem), firstSale);
    EXPECT_TRUE(driver.shows("Slots: <color=green>" + left));
    EXPECT_EQ(hero().wp->idGear, fmt::format("weapon{}", worn));

    driver.tap("GearUIControl.SellAll");
    if (secondSale > 0) driver.tap("MenuControl.Collect");
    EXPECT_EQ(save().get(keys::gem), firstSale + secondSale);
    // Compares pointers, so the one item left has to be the very object the hero wears, not an
    // equal copy.
    EXPECT_THAT(AddGearControl::owned(kind::weapon), testing::ElementsAre(hero().wp));
    driver.restart();
  }
}

TEST_F(EquipmentScreen, AnItemKeepsWhatItsOddPropertiesCannotAdd) {
  // The body armour has no property 7, and its third has no value.
  save().set(keys::listbody,
             R"({"listbody":[{"idGear":"body1","TypeGear":2,"indexImage":4,"OriValue":30,"TypeRate":20,)"
             R"("indexProperties":[7,1,0],"valueProperties":[5,40]}]})");
  enterWith(0);
  const float bareHealth = hero().hp;
  driver.tap("MenuControl.InventoryBt");
  driver.tap("GearUIControl.OpenArmorPopUp");
  driver.tap("Grid/Item1");
  // Property 1 is second in the stored list but takes the first line, as the unknown one before it
  // gets no row.
  EXPECT_TRUE(textOf("Property1/Line").starts_with("Health: 40<color=green>")) << textOf("Property1/Line");
  EXPECT_FALSE(isShown("Property2"));
  EXPECT_FALSE(isShown("Property3"));

  driver.tap("InfoGearUIControl.Equid");
  // Fields not named here keep their defaults and are compared too, so the 5 stored for property 7
  // must not turn up in another stat.
  EXPECT_EQ(hero().rtValue, (ReturnValueGearChar{.Heal = 40, .Amor = 30}));
  EXPECT_GT(hero().hp, bareHealth);
}

TEST_F(EquipmentScreen, AutoEquipWearsTheBestAndWingsWaitForLevelFifteen) {
  save().set(keys::levelnv, wingLevel - 1);
  enterWith(0);
  // The comma makes both calls the loop's body, so each kind gets a model 0 and a model 5.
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
  // Only the saved level changes. The same button has to read it anew, with the screen still open.
  save().set(keys::levelnv, wingLevel);
  driver.tap("InfoGearUIControl.Equid");
  EXPECT_EQ(hero().wing->name, "wing5");
}

TEST_F(CharacterPanel, StatsCostGoldAndEveryFifthLevelGems) {
  save().set(keys::healths, 3);
  enterWith(1000, 10);
  driver.tap("MenuControl.UpgreadBt(0)");
  driver.tap("Health/Buy");
  const float goldLeft = save().get(keys::gold);
  EXPECT_LT(goldLeft, 1000);
  // Health went from 3 to 4 for gold, and now goes from 4 to 5 for all ten gems with the gold
  // untouched. The label runs one ahead of the saved number, so 5 reads as Lv.6.
  driver.tap("Health/Buy");
  EXPECT_EQ(save().get(keys::gem), 0);
  EXPECT_EQ(save().get(keys::gold), goldLeft);
  EXPECT_TRUE(driver.shows("Lv.6"));

  save().set(keys::gold, 1);
  driver.tap("Health/Buy");
  driver.restart();
  EXPECT_EQ(save().get(keys::healths), 5);
  EXPECT_EQ(save().get(keys::gold), 1);
}

TEST_F(CharacterPanel, DotsTellWhatIsAffordable) {
  enterWith(0);
  EXPECT_FALSE(isShown("Dock/Upgrade/Dot"));
  hub().setGold(1000);
  EXPECT_TRUE(isShown("Dock/Upgrade/Dot"));

  for (const auto& stat : {keys::attacks, keys::shields, keys::healths, keys::critdamage})
    save().set(stat, 4);
  // Comes after the stats are stored, so that the dot is judged on them. From 4 the next level
  // costs gems, and there are none.
  hub().setGold(1000);
  EXPECT_FALSE(isShown("Dock/Upgrade/Dot")) << "the stats want gems, and the skills a point";
  save().set(keys::skillpoint, 1);
  hub().setGold(1000);
  EXPECT_TRUE(isShown("Dock/Upgrade/Dot"));

  driver.tap("MenuControl.UpgreadBt(0)");
  EXPECT_TRUE(isShown("SkillTab/Dot"));
  driver.tap("CharacterTab.SkillBt");
  EXPECT_FALSE(isShown("SkillTab/Dot"));
}

TEST_F(CharacterPanel, ASkillLevelTakesGoldAndAPoint) {
  save().set(keys::skillpoint, 3);
  save().set(keys::attack1, 19);
  enterWith(1e6f);
  driver.tap("MenuControl.UpgreadBt(0)");
  driver.tap("CharacterTab.SkillBt");
  EXPECT_EQ(save().get(keys::skill1countdown), 30) << "the tables start from a new player's values";
  EXPECT_EQ(save().get(keys::Passiveskill5value), 3);
  // Three points have to last for three purchases. The first tap takes attack1 from 19 to 20 and
  // the second finds it at its limit; if that cost a point too, the passive skill below could not
  // be bought.
  driver.tap("SkillUIControl.BuyGold");
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_EQ(save().get(keys::attack1), 20);
  EXPECT_TRUE(driver.shows("Max"));

  driver.tap("Row/skill3");
  EXPECT_TRUE(driver.shows("Locked"));
  driver.tap("Row/skill1");
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_GT(save().get(keys::skill1value), 0);
  EXPECT_LT(save().get(keys::skill1countdown), 30);
  driver.tap("Row/Passiveskill5");
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_EQ(save().get(keys::Passiveskill5value), 2.9f);

  const float goldLeft = save().get(keys::gold);
  driver.tap("SkillUIControl.BuyGold");
  EXPECT_TRUE(driver.shows("No Skillpoint"));
  EXPECT_EQ(save().get(keys::Passiveskill5), 2);
  EXPECT_EQ(save().get(keys::gold), goldLeft);
}

}  // namespace
}  // namespace equipment
