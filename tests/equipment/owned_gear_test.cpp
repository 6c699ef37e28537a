/*
 * Runs the owned items inside a whole game with a fixed clock, and checks what the settings hold
 * after adding, wearing, locking, upgrading and removing. Each kind keeps its list as JSON text
 * under one key and the worn model's number under another. Stored text is read during start or by
 * Init, so a test that prepares some does it before one of these.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "equipment/gear/gear_generator.hpp"
#include "playtest/driver.hpp"

namespace equipment {
namespace {

namespace keys = core::keys;

/// A game at its title, with a generator.
class OwnedGear : public testing::Test {
 protected:
  // Has to run before generator() is used, since that reads the Instance made here.
  void start() {
    driver.step();
    driver.world().instantiate("equipment/generator");
  }
  void TearDown() override { EXPECT_EQ(driver.errors(), 0); }

  static CreateGearControl& generator() { return *CreateGearControl::Instance; }
  static Gear own(int kind, int model) {
    Gear item = generator().CreateGear(model, kind, CreateGearControl::rareRoll, 0);
    EXPECT_TRUE(AddGearControl::AddGear(item));
    return item;
  }
  // Copies the items themselves, so they are compared by content and not by pointer.
  static std::vector<GearBase> copies(int kind) {
    std::vector<GearBase> all;
    for (const Gear& item : AddGearControl::owned(kind)) all.push_back(*item);
    return all;
  }

  // Ids are built from this moment, its parts written without leading zeros: 2024, 3, 5, 7, 8, 9
  // gives 202435789.
  playtest::Driver driver{{.now = "2024-03-05T07:08:09Z"}};
};

TEST_F(OwnedGear, IsStoredInItsFixedForm) {
  const std::string stored =
      R"({"listweapon":[{"idGear":"weapon202435789","indexProperties":[0,7],"valueProperties":[12.34,3.25],)"
      R"("indexSoul":[],"valueSoul":[],"TypeGear":0,"levelGear":2,"indexImage":1,"OriValue":26.5,)"
      R"("valueUpgrade":2.5,"speedUpgrade":1.25,"defaultScale":0.5,"TypeRate":76.0,"isSelect":true,)"
      R"("isSell":false,"isLock":false}]})";
  driver.settings().set(keys::listweapon, stored);
  start();
  // Erased, so the text compared below must come from the save that LockGear makes.
  driver.settings().erase(keys::listweapon);
  AddGearControl::LockGear(CreateGearControl::GetWeaponChar());
  EXPECT_EQ(driver.settings().get(keys::listweapon), stored);

  AddGearControl::RemoveGear(own(kind::ring, 0));
  EXPECT_EQ(driver.settings().get(keys::listring), R"({"listring":[]})");
}

TEST_F(OwnedGear, HoldsFifteenOfAKindUnderIdsOfTheirOwn) {
  start();
  EXPECT_EQ(own(kind::wing, 0)->idGear, "wing202435789");
  // The first number is taken among the wings, so the next one is used; a body item can still have
  // the first.
  EXPECT_EQ(own(kind::wing, 0)->idGear, "wing202435790");
  EXPECT_EQ(own(kind::body, 0)->idGear, "body202435789");
  while (!AddGearControl::CheckCount(kind::wing)) own(kind::wing, 1);
  EXPECT_EQ(AddGearControl::owned(kind::wing).size(), 15u);

  // Cleared first, because the items added above may have set it. The refused item still leaves it
  // at 1, but keeps the id 0.
  driver.settings().set(keys::newgear, 0);
  const Gear refused = generator().CreateGear(5, kind::wing, 99, 0);
  EXPECT_FALSE(AddGearControl::AddGear(refused));
  EXPECT_EQ(refused->idGear, "0");
  EXPECT_EQ(driver.settings().get(keys::newgear), 1);
  EXPECT_FALSE(AddGearControl::AddGear(generator().CreateGear(0, 7, 0, 0)));
}

TEST_F(OwnedGear, WearingLockingAndUpgradingOutlastARestart) {
  start();
  const Gear worn = own(kind::helmet, 2), locked = own(kind::helmet, 1), spare = own(kind::helmet, 9);
  EXPECT_TRUE(CreateGearControl::CheckHelmet(2));
  AddGearControl::EquidHelmet(spare, nullptr);
  // The second argument is the item being taken off.
  AddGearControl::EquidHelmet(worn, spare);
  locked->isLock = true;
  // Set by hand: UpgradeGear works out the value from the level, here speedUpgrade times 20.
  locked->levelGear = 20;
  AddGearControl::LockGear(locked);
  AddGearControl::UpgradeGear(locked);
  EXPECT_EQ(locked->valueUpgrade, locked->speedUpgrade * 20);
  // RemoveGear answers true for all three, yet the worn and the locked one stay, as the list after
  // the restart shows. True does not mean that the item is gone.
  for (const Gear& item : {worn, locked, spare}) EXPECT_TRUE(AddGearControl::RemoveGear(item));
  EXPECT_FALSE(CreateGearControl::CheckHelmet(2));

  driver.restart();
  start();
  EXPECT_THAT(copies(kind::helmet), testing::ElementsAre(*locked, *worn))
      << "the upgraded one is now the best";
  EXPECT_EQ(driver.settings().get(keys::indexhelmet), 2);
  AddGearControl::EquidHelmet(nullptr, CreateGearControl::GetHelmetChar());
  EXPECT_EQ(driver.settings().get(keys::indexhelmet), keys::nothingWorn);
  EXPECT_FALSE(CreateGearControl::GetHelmetChar());
}

TEST_F(OwnedGear, ADamagedListIsBackedUpAndWhatIsReadableLoads) {
  start();
  // Puts a readable item before the case, so a count of 1 means that just the bad one was dropped.
  const auto besideASoundItem = [](const char* item) {
    return std::string(R"({"listbody":[{"idGear":"sound","TypeGear":2},)") + item + "]}";
  };
  // Damage to the list as a whole leaves nothing; damage to one item costs that item alone. Model
  // 16 is one past the last body model, 4294967296 is 2^32 and would wrap to 0 in 32 bits, and
  // 1e300 is beyond a float.
  const std::pair<std::string, std::size_t> cases[]{
      {R"({"listbody":[{"idGear")", 0},
      {"[1]", 0},
      {R"({"listbody":7})", 0},
      {besideASoundItem("null"), 1},
      {besideASoundItem(R"({"TypeGear":9})"), 1},
      {besideASoundItem(R"({"TypeGear":0})"), 1},
      {besideASoundItem(R"({"TypeGear":2,"indexImage":16,"isSelect":true})"), 1},
      {besideASoundItem(R"({"TypeGear":2,"indexImage":-1})"), 1},
      {besideASoundItem(R"({"TypeGear":2,"indexImage":4294967296})"), 1},
      {besideASoundItem(R"({"TypeGear":2,"OriValue":1e300})"), 1},
      {besideASoundItem(R"({"TypeGear":2,"isLock":"yes"})"), 1},
      {besideASoundItem(R"({"TypeGear":2,"indexProperties":[0.5],"valueProperties":[1]})"), 1}};
  platform::Settings& settings = driver.settings();
  for (const auto& [text, readable] : cases) {
    SCOPED_TRACE(text);
    settings.set(keys::listbody, text);
    // Names a model that no surviving item wears, so loading has to reset it.
    settings.set(keys::indexbody, 16);
    AddGearControl::Init(driver.world());
    EXPECT_EQ(AddGearControl::owned(kind::body).size(), readable);
    EXPECT_EQ(settings.getString("listbody_backup"), text);
    EXPECT_EQ(settings.get(keys::indexbody), keys::nothingWorn);
  }
}

TEST_F(OwnedGear, AnItemWhosePropertiesDoNotAddUpIsKeptAsItCame) {
  start();
  // A property that its kind does not have, or that has no value beside it, counts for nothing; the item
  // counts for all the rest.
  const char* odd[]{R"("indexProperties":[5],"valueProperties":[1])",
                    R"("indexProperties":[0,1],"valueProperties":[1])",
                    R"("indexProperties":[-1,3],"valueProperties":[1,2,3])"};
  platform::Settings& settings = driver.settings();
  for (const char* properties : odd) {
    SCOPED_TRACE(properties);
    // Doubled braces are literal ones for fmt; the single pair takes the properties.
    const std::string text = fmt::format(
        R"({{"listbody":[{{"idGear":"body1","TypeGear":2,"indexImage":4,"OriValue":9,{},"isSelect":true}},)"
        R"({{"idGear":"body2","TypeGear":2,"OriValue":3}}]}})",
        properties);
    settings.set(keys::listbody, text);
    settings.set(keys::indexbody, 4);
    settings.erase("listbody_backup");
    AddGearControl::Init(driver.world());
    ASSERT_EQ(AddGearControl::owned(kind::body).size(), 2u);
    EXPECT_FALSE(settings.has("listbody_backup"));
    EXPECT_EQ(settings.get(keys::indexbody), 4);

    const Gear worn = CreateGearControl::GetBodyChar();
    ASSERT_TRUE(worn);
    // Copied before the save and the reload, so the odd lists must come through both unaltered.
    const std::vector<int> kinds = worn->indexProperties;
    const std::vector<float> values = worn->valueProperties;
    AddGearControl::LockGear(worn);
    AddGearControl::Init(driver.world());
    EXPECT_EQ(CreateGearControl::GetBodyChar()->indexProperties, kinds);
    EXPECT_EQ(CreateGearControl::GetBodyChar()->valueProperties, values);
  }
}

TEST_F(OwnedGear, DropsDependOnTheLevel) {
  start();
  // Drops are random, so many are drawn. The mode name easy gives rare items of models 0 to 3 even
  // at level 45, as the lowest range does.
  for (int i = 0; i < 100; ++i) {
    const Gear drop = generator().CreateNewRing("easy", 45);
    ASSERT_EQ(drop->TypeRate, rarity::rare);
    ASSERT_LE(drop->indexImage, 3);
  }
  GearBase bare;
  bare.TypeGear = kind::helmet;
  // A caller can get an item with nothing but its kind, or null, depending on the mode name and
  // level.
  EXPECT_EQ(*generator().CreateNewHelmet("hard", 31), bare);
  EXPECT_FALSE(generator().CreateNewWeapon("Normal", 1));
}

}  // namespace
}  // namespace equipment
