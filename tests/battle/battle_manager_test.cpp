/*
 * Plays battles through a driver and checks what the battle manager does with experience, damage
 * numbers, pickups, gear and the way to the next level. Tests enter a field or level, call the
 * manager or drop a pickup, let frames run where something has to move or be drawn, and then
 * compare the stored settings, the manager's totals and the text on screen. The driver, settings,
 * hero and waves come from the shared battle fixture, so settings that must shape the battle are
 * written before it is entered.
 */
#include "battle/pickups/coin.hpp"
#include "battle/pickups/gear_drop.hpp"
#include "battle/pickups/soul.hpp"
#include "battle/waves/map_info.hpp"
#include "core/loading_screen.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/level_start/stamina.hpp"
#include "support/battle.hpp"

namespace {

namespace keys = core::keys;
using core::Level;
using core::Mode;
using equipment::AddGearControl;
using menus::StaminaControl;

class Battle : public support::BattleTest {
 protected:
  // Takes a pickup by name from the item pool and returns its component. The caller still has to
  // call Init on it.
  template <class Pickup>
  Pickup& drop(std::string_view name) {
    return driver.world().pool("item").spawn(name).get<Pickup>();
  }
  static engine::Vec3 overHero() { return hero().object().position() + engine::Vec3{0, 1, 0}; }
  // Reads the scene's name from the settings when called, so it must follow the action that stores
  // it.
  void awaitNextScene() { driver.waitForScene(settings().get(keys::nextscenes)); }
  /// The level-start popup of the end panels, through which a replay or the next battle is paid for.
  menus::PopUpSlLevelControl& offer() {
    // at(0) throws when the stage has no popup, so a test without end panels fails here and not
    // through a bad pointer.
    return *driver.world().stage().findAll<menus::PopUpSlLevelControl>().at(0);
  }
};

TEST_F(Battle, APaymentRaisesEveryLevelThatItPaysForWithItsPointsAndSlot) {
  settings().set(keys::levelnv, 10);
  enterEmptyField();
  const int points = settings().get(keys::skillpoint);
  // The sum pays for level 10 and level 11 exactly and leaves 5 over, which gives level 12 with 5
  // points in the bar.
  manager().ChangeExp(manager().CalculatorExp(10) + manager().CalculatorExp(11) + 5, false);
  EXPECT_EQ(hero().level, 12);
  EXPECT_EQ(settings().get(keys::levelnv), 12);
  EXPECT_EQ(settings().get(keys::ulskill2), 1);
  EXPECT_EQ(settings().get(keys::ulPassiveskill1), 1);
  EXPECT_EQ(settings().get(keys::ulskill3), 0) << "one slot a level";
  // Two levels bring four skill points, two for each.
  EXPECT_EQ(settings().get(keys::skillpoint), points + 4);
  EXPECT_EQ(settings().get(keys::exp), 5);
  EXPECT_FALSE(settings().hasUnflushedChanges());
  EXPECT_FALSE(manager().LevelUp) << "no panel opens in the middle of a fight";
  driver.wait(0.5f);
  EXPECT_TRUE(driver.shows("EXP: 5/63.7K"));
  EXPECT_TRUE(driver.shows("LEVEL UP!"));
  // With the half second above, 2.1 seconds have passed since the payment, by which time the
  // notice must be gone.
  driver.wait(1.6f);
  EXPECT_FALSE(driver.world().find("levelup"));

  // The bar already holds 5, so paying the need less 6 stops one point short of level 13.
  manager().ChangeExp(manager().CalculatorExp(12) - 6, false);
  EXPECT_EQ(hero().level, 12) << "one short of the need";
  manager().ChangeExp(1, false);
  EXPECT_EQ(hero().level, 13) << "the need to the point";
  EXPECT_EQ(settings().get(keys::exp), 0);
}

// The end panel's video multiplies a battle's experience, and a hero of level 14 can win half a dozen levels'
// worth: all of them are his at once, and the bar holds only what is left of the next.
TEST_F(Battle, AVideosMultipleAfterTheWinRaisesAllItsLevelsAndOpensOnePanel) {
  settings().set(keys::levelnv, 14);
  enterEmptyField();
  const int points = settings().get(keys::skillpoint);
  // The state is set by hand, so no fight has to be won before the payment.
  core::GameStatesControl::Instance->gameState = core::GameState::win;
  manager().ChangeExp(1.5e6f, true);
  EXPECT_EQ(hero().level, 19);
  // Five levels, from 14 to 19, at two points each.
  EXPECT_EQ(settings().get(keys::skillpoint), points + 10);
  EXPECT_LT(settings().get(keys::exp), manager().CalculatorExp(19));
  EXPECT_TRUE(manager().LevelUp);
  driver.step();
  EXPECT_TRUE(driver.shows("EXP: 408.5K/424.3K"));
}

// An infinite amount would cover the need of any level, so a loop that pays level after level
// could never finish. It must change neither the level nor the bar.
TEST_F(Battle, AnEndlessPaymentRaisesNoLevel) {
  enterEmptyField();
  manager().ChangeExp(std::numeric_limits<float>::infinity(), false);
  EXPECT_EQ(hero().level, 1);
  EXPECT_EQ(settings().get(keys::exp), 0);
}

TEST_F(Battle, ExperienceTakesTheBonusesOfGearAndMap) {
  enterEmptyField({Mode::easy, 1});
  hero().rtValue.Exp = 50;
  manager().ChangeExp(10, false);
  // If the map's scale were 1, the check below could not tell whether it had been applied.
  ASSERT_NE(waves().rewaredNormal->scaleExp, 1);
  // A bonus of 50 percent makes 15 of the 10 paid, and the map's scale multiplies that.
  EXPECT_FLOAT_EQ(manager().exp, 15 * waves().rewaredNormal->scaleExp);
}

TEST_F(Battle, OnlyALargerCriticalHitOnAnEnemyIsARecord) {
  enterEmptyField();
  const engine::Object& place = hero().object();
  // This sets the record of 500. The next calls must leave it: 200 is smaller, the first 900 is
  // not critical, and the second has the last flag set, which marks a hit that is not on an enemy.
  manager().CreateTextHp(place, 500, true, false);
  manager().CreateTextHp(place, 200, true, false);
  manager().CreateTextHp(place, 900, false, false);
  manager().CreateTextHp(place, 900, true, true);
  manager().CreateTextHp(place, 0, false, false);
  EXPECT_EQ(settings().get(keys::MaxCritDamage), 500);
  EXPECT_TRUE(driver.shows("Block!"));
  driver.wait(1);
  EXPECT_FALSE(driver.shows("Block!"));
}

TEST_F(Battle, NumbersAtOnePlaceStandClearOfEachOther) {
  playtest::enterLevel(driver, {});
  // Eight equal numbers are asked for at one point, so whatever keeps them apart must come from
  // the manager's placing.
  for (int i = 0; i < 8; ++i) manager().CreateTextBonusHp(125, {0, 0, 0});
  driver.wait(0.3f);
  std::vector<engine::Rect> boxes;
  for (const engine::Text* text : driver.world().find("Numbers")->findAll<engine::Text>()) {
    if (text->text() != "+125") continue;
    // The factor brings the text's size to the units of its position, so that the boxes can be
    // compared.
    const auto box = engine::Rect::around(text->object().position(), text->textSize() * 0.008f);
    for (const engine::Rect& other : boxes) EXPECT_FALSE(box.overlaps(other));
    boxes.push_back(box);
  }
  // Without this count the test would pass if no number had been found at all.
  EXPECT_EQ(boxes.size(), 8);
}

TEST_F(Battle, ACoinIsTakenOnceItHasLandedAndIsWorthAtLeastOne) {
  enterEmptyField();
  auto& coin = drop<battle::goldControl>("gold");
  // A worth of 0.4 would round down to nothing, but the coin must still pay 1.
  coin.Init(0.4f, overHero());
  driver.wait(0.2f);
  // After 0.2 seconds the coin is still on its way and must not have been counted.
  EXPECT_EQ(manager().goldLevel, 0);
  playtest::Fighter(driver, playtest::Fighter::Hands::keys).fightUntil([&] { return !coin.running(); }, 4);
  // The coin has already been taken, and ending it a second time must not pay again.
  coin.Des();
  EXPECT_EQ(manager().goldLevel, 1);
  EXPECT_TRUE(driver.shows("+1"));
}

TEST_F(Battle, GearThatFindsNoRoomIsNotShownAsReceived) {
  enterEmptyField();
  const auto pickUpSword = [&] {
    drop<battle::GearInGameControl>("do").Init(overHero(),
                                               equipment::CreateGearControl::Instance->CreateFirstGear());
    driver.wait(1);
  };
  pickUpSword();
  ASSERT_EQ(manager().gbase.size(), 1u);
  // The sword counts as owned and as received in this battle, and it is the one weapon in both
  // lists.
  EXPECT_EQ(AddGearControl::owned(equipment::kind::weapon), manager().gbase);

  // AddGear returns false once there is no room, which ends the loop with the slots full.
  while (AddGearControl::AddGear(equipment::CreateGearControl::Instance->CreateFirstGear())) {
  }
  pickUpSword();
  EXPECT_EQ(manager().gbase.size(), 1u);
  EXPECT_TRUE(driver.shows("Full slots"));
}

TEST_F(Battle, TheTowerHasGearToGiveForAVideo) {
  playtest::enterTower(driver, 0);
  const equipment::Gear gear = battle::randomGearForMap(driver.world().random());
  ASSERT_TRUE(gear);
  EXPECT_GT(gear->OriValue, 0);
}

TEST_F(Battle, ASoulRisesAndThenFindsTheHero) {
  enterEmptyField();
  kill(playtest::spawnEnemy(driver, "E1", 5));
  const auto souls = active<battle::soulControl>();
  ASSERT_EQ(souls.size(), 1u);
  driver.wait(0.35f);
  // The soul goes straight up at first, so its x is still exactly where the enemy died.
  EXPECT_EQ(souls[0]->object().position().x, 5);
  EXPECT_GT(souls[0]->object().position().y, 0);
  EXPECT_TRUE(driver.waitUntil([&] { return !souls[0]->running(); }, 4));
}

TEST_F(Battle, NextLeadsAcrossWorldsAndDifficultiesForTenStamina) {
  // The pairs cover a step from level 10 to 11, one from 20 to 21, and the last easy level, which
  // leads to the first normal one.
  for (const auto& [from, to] : {std::pair<Level, Level>{{Mode::normal, 10}, {Mode::normal, 11}},
                                 {{Mode::hard, 20}, {Mode::hard, 21}},
                                 {{Mode::easy, 30}, {Mode::normal, 1}}}) {
    playtest::enterLevel(driver, from);
    const int stamina = StaminaControl::Instance->Stamina;
    manager().Next(offer());
    driver.waitForScene(core::sceneName(to));
    EXPECT_EQ(battle::WaveInfo::Instace->level(), to);
    EXPECT_EQ(settings().get(keys::stamina), stamina - 10);
  }
}

TEST_F(Battle, ReplayRepeatsAWonLevelUnlessStaminaIsShort) {
  playtest::enterLevel(driver, {Mode::normal, 3});
  // The selection already points to level 4, as it may after a win. The replay must go by the
  // level that was played, which is 3.
  settings().set(keys::selectmap, "mapnormal4");
  manager().RePlay(offer());
  awaitNextScene();
  EXPECT_EQ(battle::WaveInfo::Instace->indexMap, 3);

  // The change is relative, so this difference leaves exactly 9, one short of the 10 that a battle
  // costs.
  StaminaControl::Instance->changeStamina(9 - StaminaControl::Instance->Stamina, true);
  manager().RePlay(offer());
  manager().Next(offer());
  EXPECT_FALSE(driver.world().loading());
  EXPECT_EQ(settings().get(keys::stamina), 9);
}

TEST_F(Battle, TheTowerEndsAtItsTwentiethFloor) {
  // The stored tower floor counts from 0 and indexMap from 1: 18 is the nineteenth floor, and the
  // step to 19 shows as 20.
  playtest::enterTower(driver, 18);
  const int stamina = StaminaControl::Instance->Stamina;
  manager().Next(offer());
  awaitNextScene();
  EXPECT_EQ(battle::WaveInfo::Instace->indexMap, 20);

  manager().Next(offer());
  EXPECT_FALSE(driver.world().loading());
  EXPECT_EQ(settings().get(keys::selecttower), 19);
  // One step up costs 20. The refused second one has taken nothing more.
  EXPECT_EQ(settings().get(keys::stamina), stamina - 20);
  driver.wait(0.3f);
  EXPECT_TRUE(driver.shows("develop"));
}

TEST_F(Battle, AnUnreadableLevelNameLoadsTheFirstLevel) {
  // The name does not parse as a level, so the default Level must be used and the text must not
  // reach a file path.
  settings().set(keys::selectmap, "../nonsense");
  playtest::enterBattle(driver, "GamePlay", core::GameType::campaign);
  EXPECT_EQ(battle::WaveInfo::Instace->level(), Level{});
}

TEST_F(Battle, TheHeroStaysInAWindowThatNarrows) {
  enterEmptyField();
  driver.key(engine::Key::left, true);
  driver.wait(2);
  driver.resize({960, 720});
  driver.step(3);
  const engine::Rect view = driver.world().camera->view();
  // The view stays 10 units high, so at 960 by 720 it is 13.33 wide.
  EXPECT_NEAR(view.size().x, 10 * 960.f / 720, 0.01f);
  EXPECT_NEAR(engine::figureBounds(hero().anim->object()).min.x, view.min.x, 0.01f);
}

}  // namespace
