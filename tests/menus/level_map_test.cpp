/*
 * Covers the ways into a battle from the menu: the campaign's level map with its star chests and
 * power-ups, and the tower with its list of floors. Progress is written to the settings before
 * enter(), and the tests then check which levels or floors open and what is charged for them. The
 * tower's record is stored as JSON and mended on entry if it is damaged. Stamina can be set only
 * after enter(), because setStamina works through the live StaminaControl.
 */
#include "menus/level_start/power_ups.hpp"
#include "menus/level_start/stamina.hpp"
#include "menus/tower/tower_data.hpp"
#include "support/menu_test.hpp"

namespace {

namespace keys = core::keys;
using core::Mode;
using menus::PowerUpControl;
using LevelMap = support::MenuTest;
using Tower = support::MenuTest;

// changeStamina takes a difference, so the wanted value is turned into one.
// StaminaControl::Instance must exist, which means that the menu has been entered.
void setStamina(int value) {
  menus::StaminaControl& stamina = *menus::StaminaControl::Instance;
  stamina.changeStamina(value - stamina.Stamina, true);
}

/// Drags the tower's list down by two rows from the row named, which brings higher floors into reach.
void dragList(playtest::Driver& driver, int fromRow) {
  using Phase = engine::PointerEvent::Phase;
  // The row has to be within reach already, as the touch begins at its centre.
  const auto row = driver.findControl("Content/Row" + std::to_string(fromRow));
  ASSERT_TRUE(row);
  const float x = row->area.x + row->area.w / 2, y = row->area.y + row->area.h / 2;
  // The finger goes down 140 pixels, two rows of 70, in two moves.
  for (const auto& [phase, down] :
       {std::pair{Phase::down, 0.f}, {Phase::move, 70.f}, {Phase::move, 140.f}, {Phase::up, 140.f}}) {
    driver.touch(0, phase, x, y + down);
    driver.step(2);
  }
  // Gives the list time to come to rest before the caller looks for rows again.
  driver.wait(1);
}

TEST_F(LevelMap, OpensOnTheChosenLevelAndKeepsLockedThingsShut) {
  // A world has ten levels, so level 25 is the fifth of the third world, shown as 3-5. That world
  // is the last, hence no Next button.
  save().set(keys::unlocklevelgod, 25);
  save().set(keys::selectmap, "mapgod25");
  enter();
  driver.tap("MenuControl.Campain");
  driver.wait(0.5f);
  EXPECT_TRUE(isShown("level5/Marker"));
  EXPECT_EQ(textOf("level5/Body/Number"), "3-5");
  EXPECT_FALSE(driver.findControl("SelectLevelControl.Next"));
  // This is level 26, one past the last that is unlocked, so tapping it must not open the popup.
  driver.tap("Land/level6");
  EXPECT_FALSE(isShown("LevelPopup"));

  driver.tap("SelectLevelControl.OpenMode(hard)");
  EXPECT_TRUE(driver.shows("after completing Normal Mode."));
  // Closes the notice. The refused mode must not have replaced the one on show.
  back();
  EXPECT_TRUE(isShown("god/Shown"));
  driver.tap("SelectLevelControl.OpenMode(easy)");
  // Changing the mode keeps the world. The marker is missing here because the chosen level belongs
  // to another mode.
  EXPECT_EQ(textOf("level10/Body/Number"), "3-10");
  EXPECT_FALSE(isShown("Marker"));
  driver.tap("SelectLevelControl.OpenMode(god)");
  EXPECT_TRUE(isShown("level5/Marker"));
}

TEST_F(LevelMap, AChosenLevelThatDoesNotParseOpensTheFirstWorld) {
  // Number and ending are both wrong, and the whole text is rejected: neither the mode in it nor
  // part of the number is used.
  save().set(keys::selectmap, "mapgod99x");
  enter();
  driver.tap("MenuControl.Campain");
  driver.wait(0.5f);
  EXPECT_EQ(textOf("level1/Body/Number"), "1-1");
  EXPECT_TRUE(isShown("normal/Shown"));
}

TEST_F(LevelMap, AChestPaysOnceAndAVideoTriplesIt) {
  // Seven levels of the second world with three stars each make 21, enough for the chest at 20 and
  // not for the one at 30.
  for (int level = 11; level <= 17; ++level) save().set(keys::countStar(Mode::normal, level), 3);
  enter();
  driver.tap("MenuControl.Campain");
  driver.tap("SelectLevelControl.Next");
  EXPECT_TRUE(driver.shows("21/30"));
  driver.tap("StarBar/Chest30");
  EXPECT_EQ(save().get(keys::gem), 0);

  driver.tap("StarBar/Chest20");
  const float gold = save().get(keys::gold);
  EXPECT_GT(gold, 0);
  EXPECT_EQ(save().getInt("getnormal120"), 1);
  // The payment must be on disk at once, or a game closed right after it could open the chest
  // again.
  EXPECT_FALSE(save().hasUnflushedChanges());
  driver.wait(1);
  driver.tap("OpenChestControl.ShowRewarded");
  driver.wait(5.2f);
  driver.step(3);
  EXPECT_FALSE(isShown("Marker")) << "the chosen level lies in another world";

  driver.tap("StarBar/Chest20");
  EXPECT_FALSE(isShown("ChestPopup"));
  // The video adds twice the first amount, which brings the total to three times what the chest
  // paid.
  EXPECT_FLOAT_EQ(save().get(keys::gold), 3 * gold);
  EXPECT_EQ(save().get(keys::gem), 30);
}

TEST_F(LevelMap, AChestThatTheBackKeyLeftOpenIsGoneAtTheNextVisit) {
  // Twelve stars, enough for the first chest.
  for (int level = 1; level <= 4; ++level) save().set(keys::countStar(Mode::normal, level), 3);
  enter();
  driver.tap("MenuControl.Campain");
  driver.tap("StarBar/Chest10");
  // The chest is left without being collected. The map, opened anew, must not bring its popup
  // back.
  driver.press(engine::Key::escape);
  driver.tap("MenuControl.Campain");
  EXPECT_FALSE(isShown("ChestPopup"));
  EXPECT_TRUE(isShown("Marker"));
}

TEST_F(LevelMap, PowerUpsArmOnlyWhenOwnedAndOnlyWhileThePopupIsOpen) {
  save().set(keys::powerupAttack, 2);
  enter();
  driver.tap("MenuControl.Campain");
  driver.tap("Land/level1");
  // None of these are owned, so the tap explains the power-up without arming it.
  driver.tap("PopUpSlLevelControl.OnPOwerDefense");
  EXPECT_TRUE(driver.shows("Increase 30% Armor."));
  EXPECT_FALSE(isShown("Power1/Armed"));
  for (const bool armed : {true, false, true}) {
    driver.tap("PopUpSlLevelControl.OnPOwerAttack");
    EXPECT_EQ(isShown("Power0/Armed"), armed);
    // Arming is only a choice so far, so the number owned stays the same through all three taps.
    EXPECT_EQ(textOf("Power0/Badge/Count"), "2");
  }
  // Only a paid battle takes them from the popup.
  EXPECT_FALSE(PowerUpControl::powerUpAttack);
  back();
  driver.tap("Land/level1");
  // Closing the popup forgets the choice, so it cannot slip into a battle started later.
  EXPECT_FALSE(isShown("Power0/Armed"));
  EXPECT_FALSE(PowerUpControl::powerUpAttack);
}

TEST_F(LevelMap, ALevelCostsTenStaminaAndStartsItsWorldsScene) {
  // Level 11 is the first of the second world, tapped below as level1 after Next.
  save().set(keys::unlocklevelnormal, 11);
  save().set(keys::countlose, 2);
  save().set(keys::rate, 1);
  enter();
  driver.tap("MenuControl.Campain");
  driver.tap("SelectLevelControl.Next");
  driver.tap("Land/level1");
  // One short of the price: the tap must neither start the level nor take the nine that are there.
  setStamina(9);
  driver.tap("SelectLevelControl.Play");
  EXPECT_EQ(save().get(keys::stamina), 9);
  // The refusal may lie over the popup. It is closed only if the Play button cannot be reached.
  if (!driver.findControl("SelectLevelControl.Play")) back();

  setStamina(10);
  driver.tap("SelectLevelControl.Play");
  // The scene's number counts worlds from zero, so the second world is 1.
  driver.waitForScene("GamePlay 1");
  EXPECT_EQ(save().get(keys::stamina), 0);
  EXPECT_EQ(save().get(keys::lose3times), "mapnormal11");
  // Starting this level puts its map into lose3times and the two earlier defeats back to 0.
  EXPECT_EQ(save().get(keys::countlose), 0);
}

TEST_F(Tower, OpensAtLevelTenAndKeepsWhatADamagedRecordStillHolds) {
  menus::ListItemTower mended{.indexTower = 3};
  mended.itemTowers[0].star = {1, 1, 1};
  mended.itemTowers[1].star = {1, 0, 1};
  mended.itemTowers[2].star = {1, 0, 0};
  std::string damaged = mended.toJson();
  // Two kinds of damage: a star of 2 and an index that is no whole number. The first search can
  // only hit the third floor, the one with stars 1, 0, 0, and its replacement has the same length,
  // so the rest of the text does not shift.
  damaged.replace(damaged.find("[1,0,0]"), 7, "[2,0,0]").replace(damaged.find(":3}"), 3, ":3.0}");
  save().set(keys::datatower, damaged);
  save().set(keys::levelnv, 9);
  enter();
  // The damaged text is kept word for word as a backup, while the record in use becomes the mended
  // one.
  EXPECT_EQ(save().get(keys::datatowerBackup), damaged);
  EXPECT_EQ(save().get(keys::datatower), mended.toJson());
  driver.tap("MenuControl.EndLessMode");
  EXPECT_TRUE(driver.shows("unlocked at player level 10."));

  save().set(keys::levelnv, 10);
  driver.tap("MenuControl.EndLessMode");
  // Three floors are won, so the fourth is open and already selected.
  EXPECT_EQ(textOf("Detail/Plate/Title"), "Level 4");
  // The rows are numbered from the top, and row and level add up to 31: Row29 is Level 2. One
  // sprite is drawn for each star won.
  EXPECT_EQ(textOf("Row29/Words"), "Level 2<sprite=8><sprite=8>");
  EXPECT_EQ(textOf("Row28/Words"), "Level 3<sprite=8>");
  // Row26 is Level 5, still locked, so the selection stays where it was.
  driver.tap("Content/Row26");
  EXPECT_EQ(textOf("Detail/Plate/Title"), "Level 4");
  driver.tap("Content/Row28");
  EXPECT_EQ(textOf("Detail/Plate/Title"), "Level 3");
  EXPECT_TRUE(isShown("Goal0/Check"));
  EXPECT_FALSE(isShown("Goal1/Check"));
}

TEST_F(Tower, ADamagedIndexOpensNoFloorBeyondTheOneAfterTheLastWon) {
  menus::ListItemTower mended{.indexTower = 8};
  for (int floor = 0; floor < 8; ++floor)
    mended.itemTowers.at(static_cast<std::size_t>(floor)).star = {1, 0, 0};
  std::string damaged = mended.toJson();
  // Thirty would open the whole tower. The stars show eight floors won, and the index is brought
  // back to that.
  damaged.replace(damaged.find(":8}"), 3, ":30}");
  save().set(keys::datatower, damaged);
  save().set(keys::levelnv, 10);
  enter();
  EXPECT_EQ(save().get(keys::datatower), mended.toJson());
  driver.tap("MenuControl.EndLessMode");
  EXPECT_EQ(textOf("Detail/Plate/Title"), "Level 9");
  // Rows count down from the top: Row22 is Level 9, Row11 Level 20. Each is tapped, dragging the list down
  // for those that are out of reach.
  EXPECT_FALSE(isShown("Row22/Lock"));
  for (int row = 21; row >= 11; --row) {
    SCOPED_TRACE(row);
    const std::string name = "Content/Row" + std::to_string(row);
    EXPECT_TRUE(isShown(name + "/Lock"));
    // Begins the drag on the row below, which the round before had in reach. The limit of four
    // ends the search for a row that does not turn up, and the tap then reports it.
    for (int drags = 0; !driver.findControl(name) && drags < 4; ++drags) dragList(driver, row + 1);
    driver.tap(name);
    EXPECT_EQ(textOf("Detail/Plate/Title"), "Level 9");
  }

  driver.tap("TowerControl.Show");
  setStamina(20);
  driver.tap("TowerControl.Fight");
  driver.waitForScene(core::scenes::tower);
  // The floor is saved counting from zero, so Level 9 is stored as 8.
  EXPECT_EQ(save().get(keys::selecttower), 8);
}

TEST_F(Tower, AFloorWonWithoutItsWingStaysWon) {
  // The fifth floor's first star is a wing, which a full list had no room for.
  menus::ListItemTower record{.indexTower = 5};
  // Four floors have stars, yet the index says five are won. Being one ahead is a valid record
  // here, so it must be neither mended nor backed up.
  for (std::size_t floor = 0; floor < 4; ++floor) record.itemTowers.at(floor).star = {1, 1, 0};
  save().set(keys::datatower, record.toJson());
  save().set(keys::levelnv, 10);
  enter();
  EXPECT_EQ(save().get(keys::datatower), record.toJson());
  EXPECT_FALSE(save().has(keys::datatowerBackup));
  driver.tap("MenuControl.EndLessMode");
  EXPECT_EQ(textOf("Detail/Plate/Title"), "Level 6");
}

TEST_F(Tower, AFloorCostsTwentyStaminaAndTheTwentyFirstIsNotBuilt) {
  menus::ListItemTower record{.indexTower = 20};
  // All twenty floors that can be played are won. The first and third stars of the last are set,
  // so Goal0 and Goal2 belong to them.
  record.itemTowers[19].star = {1, 0, 1};
  save().set(keys::datatower, record.toJson());
  save().set(keys::levelnv, 10);
  enter();
  driver.tap("MenuControl.EndLessMode");
  driver.tap("TowerControl.Show");
  driver.tap("TowerControl.Fight");
  // The floor after the last one is selected on opening, and trying to fight there gives a notice
  // instead of a battle.
  EXPECT_TRUE(driver.shows("currently in development"));
  back();

  // Row 11 is Level 20, by the same sum of 31. A floor that is already won can be chosen and
  // fought again at the full price.
  driver.tap("Content/Row11");
  EXPECT_TRUE(driver.shows("Level 20<sprite=8><sprite=8>"));
  EXPECT_TRUE(isShown("Goal2/Check"));
  EXPECT_FALSE(isShown("Goal1/Check"));
  driver.tap("TowerControl.Show");
  setStamina(20);
  driver.tap("TowerControl.Fight");
  driver.waitForScene(core::scenes::tower);
  EXPECT_EQ(save().get(keys::stamina), 0);
  EXPECT_EQ(save().get(keys::selecttower), 19);
  EXPECT_EQ(core::GameStatesControl::Instance->gameType, core::GameType::tower);
}

}  // namespace
