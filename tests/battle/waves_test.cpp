/*
 * Runs waves in a live battle and checks spawning, missions, the clock and the camera. Most tests
 * hand over their own waves or change those of a loaded level, let time pass, and kill enemies one
 * at a time, oldest first. Each kill can free a place for the next spawn, count toward the mission
 * and pay experience, and a finished mission leads to the next wave or the win. Because spawns
 * need time to follow a kill, the waits between kills decide how many are alive.
 */
#include "battle/pickups/gear_drop.hpp"
#include "battle/waves/endless_feed.hpp"
#include "equipment/gear/gear.hpp"
#include "support/battle.hpp"

namespace {

using battle::Wave;
using core::GameState;
using Waves = support::BattleTest;

// Makes a wave that asks for a number of kills and holds the camera between at and at + 1. The
// short spawn interval of 0.1 lets the caps, not the timing, limit who is alive.
Wave waveOf(std::string normal, int kills, float at = 0) {
  return {
      .countMission = kills, .MinPosCam = at, .MaxPosCam = at + 1, .TimeRateEnemy = 0.1f, .ListE = normal};
}

TEST_F(Waves, TheSixthWaitsForADeathAndTheMissionClearsTheRestWithPay) {
  runWaves({waveOf("E1,E1,E1,E1,E1,E1,E1,E1,E1", 3), waveOf("E15", 1, 20)});
  driver.wait(2);
  ASSERT_EQ(living(), 5u);
  const float worth = waves().ListEBase[0]->expValue;
  killOldest();
  // Long enough for the sixth enemy to take the free place, so six have come before the mission
  // ends.
  driver.wait(0.2f);
  EXPECT_EQ(living(), 5u);

  killOldest();
  EXPECT_TRUE(driver.shows("Kill All Enemies: 2/3"));
  killOldest();
  EXPECT_EQ(living(), 0u);
  EXPECT_EQ(manager().countEDie, 3);
  // All six that came are paid for, the three killed and the three cleared away, though only the
  // kills count in countEDie.
  EXPECT_EQ(manager().exp, 6 * worth);
  EXPECT_TRUE(manager().go->active());

  const int clock = waves().timeCountDown;
  driver.wait(2.1f);
  EXPECT_EQ(living(), 0u) << "the spawners have stopped, and the next wave waits for the hero";
  // The clock runs on between waves.
  EXPECT_EQ(waves().timeCountDown, clock - 2);

  driver.key(engine::Key::right, true);
  ASSERT_TRUE(driver.waitUntil([] { return living() == 1; }));
  EXPECT_FALSE(manager().go->active());
  EXPECT_TRUE(driver.shows("Wave 2/2"));
  driver.wait(3);
  // The second wave begins at 20 and lets the camera go to 20 + 1, where it stops although the
  // hero keeps walking.
  EXPECT_EQ(camera().object().position().x, 21);
}

TEST_F(Waves, AMissionForOneKindIgnoresOthersAndMinionsAndItsWinStopsTheClock) {
  Wave wave = waveOf("E1,E15", 1);
  wave.typeMission = 15;
  runWaves({wave});
  driver.wait(1);
  // The oldest is the E1, which is not of the mission's kind 15.
  killOldest();
  auto& minion = playtest::spawnEnemy(driver, "E15", 0);
  minion.Init({0, 0, 0}, {1, 1, 0}, 1);
  // This E15 is of the right kind, but a minion's death leaves a mission of one unfinished.
  kill(minion);
  EXPECT_EQ(state(), GameState::playing);

  killOldest();
  EXPECT_EQ(state(), GameState::win);
  // The win slows the world to a fifth; the wait below outlasts that.
  EXPECT_FLOAT_EQ(driver.world().time().scale, 0.2f);
  const int clock = waves().timeCountDown;
  driver.wait(8);
  EXPECT_EQ(waves().timeCountDown, clock);
  EXPECT_EQ(driver.world().time().scale, 1) << "the victory pose comes to a hero who stands still";
}

TEST_F(Waves, AFallenHeroIsNeitherTimedOutNorAWinner) {
  runWaves({waveOf("E1", 1)});
  driver.wait(0.5f);
  waves().ChangeTime(1);
  hero().DieCall(battle::PlayerControl::killed);
  // With the 0.5 before it this makes 1.2 seconds, so a clock still running would have used up its
  // last second.
  driver.wait(0.7f);
  EXPECT_EQ(waves().timeCountDown, 1);
  // The kill would complete the mission, but the hero fell first and the defeat stands.
  killOldest();
  EXPECT_EQ(state(), GameState::gameover);
  EXPECT_EQ(driver.world().time().scale, 1);
}

TEST_F(Waves, EveryLevelDropsGearOfItsTable) {
  playtest::enterLevel(driver, {core::Mode::normal, 2});
  playtest::holdWaves();
  // Reports deaths at one spot without any enemy there, which is enough to reach the kills that
  // drop gear.
  for (int kill = 0; kill < 100; ++kill) waves().delEnemy({4, 0, 0});
  const auto drops = active<battle::GearInGameControl>();
  ASSERT_GE(drops.size(), 1u);
  EXPECT_LE(drops.size(), 3u);
  // The table calls this kind armor, while the gear itself carries the number of body.
  EXPECT_EQ(waves().rewaredNormal->rewaredType, core::BaseRewardedEndGame::Rewared::armor);
  EXPECT_EQ(drops[0]->g->TypeGear, equipment::kind::body);
}

TEST_F(Waves, AFloorOfTheTowerIsKilledOutUnderOneClock) {
  playtest::enterTower(driver, 0);
  makeHeroUnbeatable();
  std::size_t names = 0;
  for (const Wave& wave : waves().listWave) names += wave.enemies().size();
  const int budget = waves().timeCountDown;
  // Kills at most one enemy each time it is polled, and none while the field is empty between
  // spawns.
  const auto slaughter = [] {
    if (living() > 0) killOldest();
    return state() == GameState::win;
  };
  ASSERT_TRUE(driver.waitUntil(slaughter, 120));
  EXPECT_TRUE(driver.shows("Kill All Enemies: " + std::to_string(names)));
  // Waves that each ran the clock down would use the budget several times faster than the scene's
  // own time passes.
  EXPECT_NEAR(budget - waves().timeCountDown, driver.world().time().sinceSceneLoad(), 3)
      << "one clock, not three";
}

TEST_F(Waves, TheTowerHoldsFortyAtOnce) {
  playtest::enterTower(driver, 0);
  makeHeroUnbeatable();
  std::string names = "E1";
  for (int i = 0; i < 20; ++i) names += ",E1";
  // Two lists of 21 names make 42, two more than may be alive, so a kill still has a successor
  // waiting.
  waves().listWave[0].listEnemyInWaves = {{0, 0.02f, names}, {0, 0.02f, names}};
  driver.wait(4);
  EXPECT_EQ(living(), 40u);
  killOldest();
  driver.wait(0.5f);
  EXPECT_EQ(living(), 40u);
}

TEST_F(Waves, InTryModeEveryKillBringsTheWaveAgainAndPaysNothing) {
  runWaves({waveOf("Dummy", 1)});
  // Set after the waves have started; in the normal game the first kill would finish this mission
  // of one and win.
  core::GameStatesControl::Instance->gameType = core::GameType::trymode;
  for (int round = 0; round < 3; ++round) {
    driver.wait(0.5f);
    ASSERT_EQ(living(), 1u);
    killOldest();
  }
  EXPECT_EQ(state(), GameState::playing);
  EXPECT_EQ(manager().exp, 0);
}

TEST_F(Waves, TheEndlessFeedKeepsComingAndForgetsItsDead) {
  playtest::enterBattle(driver, "GamePlayEndless", core::GameType::endless);
  makeHeroUnbeatable();
  // A reference to the live list, so the sizes below follow each death and spawn.
  const auto& fed = battle::EndLessMode::Instance->ListEnemy;
  const std::size_t first = fed.size();
  ASSERT_GE(first, 2u);
  EXPECT_TRUE(driver.shows("Endless"));
  kill(fed[0]->get<enemies::EnemyBase>());
  EXPECT_EQ(fed.size(), first - 1);
  driver.wait(5.1f);
  EXPECT_GT(fed.size(), first);
}

TEST_F(Waves, TheCameraShakesForTheLongerRequestAndStandsStillInAPause) {
  enterEmptyField();
  const engine::Vec3 rest = camera().object().position();
  camera().Shake(0.5f);
  camera().Shake(0.1f);
  // At 0.3 the request for 0.1 would be over, so a camera still off its place shows that the
  // longer one was kept.
  driver.wait(0.3f);
  const engine::Vec3 shaken = camera().object().position();
  EXPECT_NE(shaken, rest);
  EXPECT_LE(engine::length(shaken - rest), 0.26f);

  driver.world().time().scale = 0;
  driver.wait(1);
  // With the time scale at 0 the camera keeps its shaken place exactly, and once time runs again
  // it returns to rest.
  EXPECT_EQ(camera().object().position(), shaken);
  driver.world().time().scale = 1;
  driver.wait(2);
  EXPECT_EQ(camera().object().position(), rest);
}

}  // namespace
