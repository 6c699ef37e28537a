/*
 * Walks the menus by tapping controls by name and hands each stop to the album. The scripts with a
 * veteran write the save first and then enter the menu, so that the screens are built from those
 * values. Two scripts go through long lists of texts and models with a second album that has no
 * folder, which checks every entry without leaving a picture of each. The taps depend on one
 * another: a panel left open or closed by one step decides what the next tap can reach.
 */
#include "equipment/gear/gear.hpp"
#include "gallery.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_map/mode_notice.hpp"
#include "menus/tower/tower_data.hpp"

namespace {

namespace keys = core::keys;
using core::Mode;
using menus::MenuControl;

/// A player far into the game, with long numbers and the widest of names.
void enterAsVeteran(playtest::Driver& driver) {
  // Goes before the settings below, so that they override whatever the preparation writes.
  playtest::prepareReturningPlayer(driver);
  platform::Settings& save = driver.settings();
  save.set(keys::name, "Wymond Wyrmwarde");
  save.set(keys::levelnv, 42);
  save.set(keys::exp, 7'400'000);
  save.set(keys::gold, 888'800);
  save.set(keys::gem, 2150);
  save.set(keys::currentvip, 2);
  save.set(keys::timeendvip, "2026-03-20 00:00:00");
  save.set(keys::rate, 1);
  save.set(keys::powerupAttack, 3);
  save.set(keys::powerupHealths, 120);
  save.set(keys::timeplayed, 443'725);
  save.set(keys::enemykilled, 48'210);
  save.set(keys::MaxCritDamage, 1'284'113);

  save.set(keys::unlocklevelnormal, 27);
  save.set(keys::selectmap, "mapnormal17");
  // Stops short of level 27, the highest one unlocked, which therefore gets no stars here.
  for (int level = 1; level < 27; ++level) {
    // The first ten levels get three stars each, 30 together, to go with the Chest30 that menu_map
    // opens. Later ones vary: level 11 gets 1 + 2 = 3, level 12 gets 1 and level 13 gets 2.
    const int stars = level <= 10 ? 3 : 1 + level % 3;
    save.set(keys::countStar(Mode::normal, level), stars);
    // Each star has a flag of its own beside the total, so a level with two stars sets flags 1 and
    // 2. The two records have to agree.
    for (int star = 1; star <= stars; ++star) save.set(keys::countStarmap(Mode::normal, level, star), 1);
  }
  save.set(keys::chestClaimed(Mode::normal, 1, 10), 1);

  menus::ListItemTower tower{.indexTower = 9};
  // Mixes the star patterns over floors 0 to 8: floor 0 has the first two stars, floor 1 the first
  // and the third, floor 4 just the first, and floor 5 all three.
  for (std::size_t floor = 0; floor < 9; ++floor)
    tower.itemTowers[floor].star = {1, floor % 3 != 1, floor % 4 == 1};
  save.set(keys::datatower, tower.toJson());
  playtest::enterMenu(driver);
  driver.wait(1);
  // Clears away any panel that opened on arrival, since the scripts go on by tapping buttons of
  // the hub itself.
  MenuControl::Instance->CloseAllPanel();
}

}  // namespace

GALLERY(menu_new_player) {
  playtest::enterMenu(driver);
  driver.wait(1);
  album.screen(driver, "menu_hub_new");
  driver.tap("MenuControl.Campain");
  album.screen(driver, "menu_map_new");
  driver.tap("Land/level1");
  album.screen(driver, "menu_level_new");
  driver.tap("PopUpSlLevelControl.OnPOwerAttack");
  album.screen(driver, "menu_notice");
  driver.tap("SelectLevelControl.ClosePopUp");
  driver.wait(2);
  driver.tap("SelectLevelControl.OpenMode(god)");
  album.screen(driver, "menu_requirement");
  // Raised directly, without a tap that leads to it. The two taps after the picture close this
  // notice and then the map, so that the hub's info button can be reached.
  MenuControl::Instance->notiMode->Init(menus::NotiModeControl::upgradeLimit);
  album.screen(driver, "menu_announcement");
  driver.tap("NotiModeControl.Deactive");
  driver.tap("SelectLevelControl.deActive");
  driver.tap("MenuControl.infoBt");
  album.screen(driver, "menu_profile_new");
}

/// The buttons that open a web page are shown only where its address is set.
GALLERY(menu_links) {
  constexpr const char* page = "https://example.org";
  // The addresses are part of the configuration a driver is constructed with, so this script makes
  // its own driver and leaves the one it was given unused.
  playtest::Driver linked({.configuration = {.storePage = page, .socialPage = page, .privacyPolicy = page}});
  playtest::enterMenu(linked);
  MenuControl::Instance->CloseAllPanel();
  linked.tap("MenuControl.infoBt");
  album.screen(linked, "menu_profile_linked");
  linked.tap("MenuControl.CloseAllPanel");
  linked.tap("MenuControl.settingBt");
  album.screen(linked, "menu_settings_linked");
  linked.tap("MenuControl.Rate");
  album.screen(linked, "menu_rating_linked");
}

GALLERY(menu_notices) {
  playtest::enterMenu(driver);
  // An album without a folder: screen still logs overflowing texts and small controls, but picture
  // returns at once.
  gallery::Album checker({});
  // Every notice is checked in all three shapes, and one of them goes to the real album. They
  // share one name, so in a log the quoted text tells them apart.
  for (int number = 0; number < menus::notice::count; ++number) {
    menus::showNotice(number);
    (number == menus::notice::towerInDevelopment ? album : checker).screen(driver, "menu_notice_longest");
  }
}

GALLERY(menu_gear_names) {
  // Number of models of each kind, indexed by the kind. A kind that gains a model needs a higher
  // number here, or the new name goes unchecked.
  constexpr equipment::PerKind<int> models{16, 16, 16, 16, 6};
  playtest::enterMenu(driver);
  gallery::Album checker({});
  for (const int kind : equipment::kind::all) {
    for (int model = 0; model < models[static_cast<std::size_t>(kind)]; ++model) {
      MenuControl::Instance->showInventory({.TypeGear = kind, .indexImage = model}, 1);
      checker.screen(driver, "menu_reward_gear");
    }
  }
  // The loop leaves its last reward on show, so the picture is of the last model of the last kind.
  album.screen(driver, "menu_reward_gear");
}

GALLERY(menu_hub) {
  enterAsVeteran(driver);
  driver.tap("infoGroundControl.ClickMe");
  album.screen(driver, "menu_hub");
  driver.tap("MenuControl.infoBt");
  album.screen(driver, "menu_profile");
  driver.tap("ProfileControl.ChangeName");
  album.screen(driver, "menu_rename");
  driver.tap("NameKQRMControl.Close");
  driver.tap("MenuControl.CloseAllPanel");
  driver.tap("MenuControl.settingBt");
  album.screen(driver, "menu_settings");
  driver.tap("MenuControl.Rate");
  album.screen(driver, "menu_rating");
  driver.tap("RateControl.feedBack");
  album.screen(driver, "menu_feedback");
  driver.tap("RateControl.notnow");
  driver.press(engine::Key::escape);
  driver.press(engine::Key::escape);
  album.screen(driver, "menu_quit");
  driver.tap("MenuControl.notNowQuit");

  MenuControl::Instance->ShowAllNormalItem({0, 1, 10}, {12'500, 50, 2});
  driver.wait(0.5f);
  album.screen(driver, "menu_reward");
  // Handed over by address below, so it has to live until the picture is taken.
  const equipment::GearBase sword{.TypeGear = equipment::kind::weapon, .indexImage = 11};
  // Eleven items and one piece of gear make twelve rewards, hence the twelve amounts of 1.
  MenuControl::Instance->ShowAll({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {&sword}, std::vector<float>(12, 1));
  driver.wait(0.5f);
  album.screen(driver, "menu_reward_full");
}

GALLERY(menu_map) {
  enterAsVeteran(driver);
  // The veteran's selected map is mapnormal17, so the map opens on the second world. One step
  // forward reaches the third, and two steps back reach the first.
  driver.tap("MenuControl.Campain");
  album.screen(driver, "menu_map_world2");
  driver.tap("Land/level4");
  driver.tap("PopUpSlLevelControl.OnPOwerAttack");
  album.screen(driver, "menu_level");
  driver.tap("SelectLevelControl.ClosePopUp");
  driver.tap("SelectLevelControl.Next");
  album.screen(driver, "menu_map_world3");
  driver.tap("SelectLevelControl.Previous");
  driver.tap("SelectLevelControl.Previous");
  album.screen(driver, "menu_map_world1");
  driver.tap("StarBar/Chest30");
  driver.wait(0.5f);
  album.screen(driver, "menu_chest");
}

GALLERY(menu_tower) {
  enterAsVeteran(driver);
  driver.tap("MenuControl.EndLessMode");
  driver.wait(0.5f);
  driver.tap("Content/Row22");
  album.screen(driver, "menu_tower");
  driver.tap("TowerControl.Show");
  album.screen(driver, "menu_floor");
}

GALLERY(menu_tower_new) {
  playtest::prepareReturningPlayer(driver);
  // Uses the rule's own constant, so the picture stays at the required level if that number
  // changes.
  driver.settings().set(keys::levelnv, menus::towerPlayerLevel);
  playtest::enterMenu(driver);
  driver.tap("MenuControl.EndLessMode");
  album.screen(driver, "menu_tower_new");
}
