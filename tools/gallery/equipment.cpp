/*
 * Takes the equipment and character screens in their extremes: empty, full, overfull, new and far
 * advanced. Most scripts write the player's settings first and then enter the menu. Items are
 * either created through the game's own generator once the menu is running, or stored beforehand
 * as a ready list. The taps then follow one path through the tabs, each picture depending on the
 * popup or tab opened before it.
 */
#include "equipment/gear/gear_generator.hpp"
#include "equipment/gear/gear_json.hpp"
#include "gallery.hpp"

namespace {

namespace keys = core::keys;
using namespace equipment;

/// Fills every list with items of all models, rarities and levels.
void ownEverything() {
  constexpr int wingModels = 6;
  for (const int kind : kind::all) {
    // The game's own limit ends the loop, so each list is filled exactly until CheckCount reports
    // it full, and one that is already full is left alone.
    for (int i = 0; !AddGearControl::CheckCount(kind); ++i) {
      // Models count down from 15, which stays at zero or above for up to sixteen items; wings go
      // round their six models instead.
      const int model = kind == kind::wing ? i % wingModels : 15 - i;
      const int roll = std::array{99, 80, 0, 0}[static_cast<std::size_t>(i % 4)];
      // The first item has a roll of 99 and a last argument of 20, the second 80 and 0, the fourth
      // 0 and 17. Rolls repeat every four items and the last argument is set on every third, so
      // the two combine differently along the list.
      const Gear item = CreateGearControl::Instance->CreateGear(model, kind, roll, i % 3 ? 0 : 20 - i);
      AddGearControl::AddGear(item);
      AddGearControl::UpgradeGear(item);
    }
  }
}

}  // namespace

GALLERY(equipment_empty) {
  playtest::enterMenu(driver);
  driver.tap("MenuControl.InventoryBt");
  album.screen(driver, "equipment_empty");
  driver.tap("GearUIControl.OpenCustome");
  album.screen(driver, "equipment_wings_empty");
  // Given while the inventory is open on the wings, so the tap on ShowGear that follows is what
  // brings up the list with the new item in it.
  AddGearControl::AddGear(CreateGearControl::Instance->CreateFirstGear());
  driver.tap("GearUIControl.ShowGear");
  album.screen(driver, "equipment_first");
  driver.tap("Grid/Item1");
  album.screen(driver, "equipment_first_item");
}

GALLERY(equipment_full) {
  playtest::prepareReturningPlayer(driver);
  driver.settings().set(keys::levelnv, 40);
  driver.settings().set(keys::gold, 4e6f);
  playtest::enterMenu(driver);
  // Done once the menu is running, as the generator is reached through its instance, and before
  // the inventory opens, so that it opens on full lists.
  ownEverything();
  // The longest lines that a weapon can have.
  GearBase& wordiest = *AddGearControl::owned(kind::weapon)[1];
  wordiest.indexProperties = {7, 6, 3};
  wordiest.valueProperties = {1.87f, 31.25f, 38.68f};

  driver.tap("MenuControl.InventoryBt");
  album.screen(driver, "equipment_full");
  driver.tap("GearUIControl.AutoEquid");
  driver.tap("Grid/Item2");
  album.screen(driver, "equipment_item");
  driver.tap("InfoGearUIControl.Close");
  for (const char* tab : {"Helmet", "Ring", "Armor"}) {
    driver.tap(std::string(tab) + "Tab");
    album.screen(driver, std::string("equipment_tab_") + tab);
  }
  driver.tap("GearUIControl.ShowBody");
  album.screen(driver, "equipment_worn");
  driver.tap("InfoGearUIControl.Close");
  driver.tap("GearUIControl.OpenCustome");
  album.screen(driver, "equipment_wings");
  driver.tap("GearUIControl.show(stats)");
  album.screen(driver, "equipment_stats");
}

// A stored list that outgrew the limit, as an old save may hold: its count is a warning.
GALLERY(equipment_over) {
  playtest::prepareReturningPlayer(driver);
  std::vector<Gear> weapons;
  constexpr int stored = 19;
  // The values fall from 100 to 82, so no two weapons are equal in strength. Images go round after
  // twelve: weapon12 looks like weapon0.
  for (int i = 0; i < stored; ++i) {
    const Gear& weapon = weapons.emplace_back(std::make_shared<GearBase>());
    weapon->idGear = "weapon" + std::to_string(i);
    weapon->TypeRate = rarity::rare;
    weapon->OriValue = static_cast<float>(100 - i);
    weapon->indexImage = i % 12;
  }
  // Writing the stored list directly goes past AddGear and CheckCount, and it happens before the
  // menu is entered so that the game meets the list as saved data.
  driver.settings().set(keys::listweapon, gearListToJson(keys::listweapon.name(), weapons));
  playtest::enterMenu(driver);
  driver.tap("MenuControl.InventoryBt");
  album.screen(driver, "equipment_over");
}

// Nothing is prepared, so the screens show a fresh game. The row tapped here is skill2, which the
// veteran's script below unlocks.
GALLERY(character_new) {
  playtest::enterMenu(driver);
  driver.tap("MenuControl.UpgreadBt(0)");
  album.screen(driver, "character_stats_new");
  driver.tap("CharacterTab.SkillBt");
  album.screen(driver, "character_skill_new");
  driver.tap("Row/skill2");
  album.screen(driver, "character_skill_locked");
}

GALLERY(character_veteran) {
  playtest::prepareReturningPlayer(driver);
  platform::Settings& settings = driver.settings();
  settings.set(keys::gold, 25e6f);
  settings.set(keys::attacks, 127);
  settings.set(keys::shields, 49);
  settings.set(keys::healths, 88);
  settings.set(keys::critdamage, 31);
  settings.set(keys::skillpoint, 24);
  settings.set(keys::attack1, 20);
  settings.set(keys::skill3, 12);
  // Each skill has an unlock key of its own, apart from the levels set above.
  for (const char* skill : {"skill2", "skill3", "Passiveskill1", "Passiveskill2", "Passiveskill3"}) {
    settings.set(keys::skillUnlocked(skill), 1);
  }
  playtest::enterMenu(driver);
  driver.tap("MenuControl.UpgreadBt(0)");
  album.screen(driver, "character_stats");
  driver.tap("Attack/Buy");
  driver.step(8);
  // Taken eight frames after the purchase without settling, to catch what shows only briefly.
  album.picture(driver, "character_stat_bought");
  driver.tap("CharacterTab.SkillBt");
  album.screen(driver, "character_skill_mastered");
  driver.tap("Row/skill3");
  album.screen(driver, "character_skill");
}
