/*
 * Plays the opening level through a simulated player and checks how it ends and what it leaves in
 * the save. A fixture test enters the level, lets a Fighter, auto play or nobody act until the
 * battle is over, and may pass the result to a shared check for a win or a defeat. Those checks
 * wait for the end panel, restart the driver and read the settings again, so values of the running
 * battle have to be copied first. The replay test builds its own drivers and compares whole
 * battles by seed.
 */
#include "support/battle.hpp"

#include <fmt/core.h>

#include "equipment/gear/owned_gear.hpp"
#include "playtest/actors.hpp"

namespace {

namespace keys = core::keys;
using core::GameState;
using core::Mode;
using playtest::Driver;
using playtest::Fighter;

constexpr std::string_view nextButton = "InitUIPlayerControl.Next", homeButton = "InitUIPlayerControl.Home";

/// A player's very first battle.
class FirstLevel : public support::BattleTest {
 protected:
  // The win check compares the stored kills with those of this battle alone, so the count must
  // start out absent.
  FirstLevel() { settings().erase(keys::enemykilled); }

  /// Waits for an end panel, closing the level-up panel if that is in the way.
  bool awaitEndPanel() {
    // Runs the full twelve seconds even when the home button is already there, so that a level-up
    // panel opening late is closed too.
    for (int second = 0; second < 12; ++second) {
      driver.wait(1);
      if (driver.findControl("LevelUpControl.deActive")) driver.tap("LevelUpControl.deActive");
    }
    return driver.findControl(homeButton).has_value();
  }

  void expectAStoredWin() {
    ASSERT_EQ(state(), GameState::win);
    EXPECT_GE(waves().secondsRun(), 30);
    EXPECT_LE(waves().secondsRun(), 75);
    // Copied before the restart, as terms of the sums below: with 500 gold saved and 40 coins
    // earned, the stored gold must reach 500 + 40 + 110 = 650.
    const float gold = settings().get(keys::gold), coins = manager().goldLevel;
    const int kills = manager().countEDie;
    ASSERT_TRUE(awaitEndPanel());
    EXPECT_TRUE(driver.findControl(nextButton));
    // Read only after the panel wait, so that a level gained during it is included.
    const int level = hero().level;

    driver.restart();
    EXPECT_GE(settings().get(keys::countStar(Mode::normal, 1)), 2);
    EXPECT_EQ(settings().get(keys::unlocklevelnormal), 2);
    EXPECT_EQ(settings().get(keys::selectmap), "mapnormal2");
    EXPECT_GE(settings().get(keys::gold), gold + coins + 110);
    EXPECT_EQ(settings().get(keys::enemykilled), kills);
    EXPECT_EQ(settings().get(keys::levelnv), level);
    EXPECT_GT(level, 1);
  }

  void expectAStoredDefeat() {
    ASSERT_EQ(state(), GameState::gameover);
    ASSERT_TRUE(awaitEndPanel());
    // The home button ends the wait after a win and a defeat alike; the next button tells the two
    // apart.
    EXPECT_FALSE(driver.findControl(nextButton));
    driver.restart();
    EXPECT_EQ(settings().get(keys::countStar(Mode::normal, 1)), 0);
    EXPECT_EQ(settings().get(keys::unlocklevelnormal), 1);
    EXPECT_GT(settings().get(keys::timeplayed), 0);
  }
};

TEST_F(FirstLevel, IsWonWithKeysAloneAndGivesASword) {
  playtest::enterLevel(driver, {});
  Fighter(driver, Fighter::Hands::keys).fightToTheEnd();
  EXPECT_GT(manager().goldLevel, 0);
  EXPECT_FALSE(equipment::AddGearControl::owned(equipment::kind::weapon).empty());
  expectAStoredWin();
}

TEST_F(FirstLevel, IsWonByTouchAlone) {
  playtest::enterLevel(driver, {});
  Fighter(driver, Fighter::Hands::touch).fightToTheEnd();
  expectAStoredWin();
}

TEST_F(FirstLevel, IsWonByAutoPlay) {
  playtest::armAutoPlay(driver);
  playtest::enterLevel(driver, {});
  // The limit is longer than the level's clock of 180 seconds. A wait that fails is caught by the
  // state check that follows.
  driver.waitUntil(playtest::battleIsOver, 200);
  expectAStoredWin();
}

TEST_F(FirstLevel, DoesNotTrapAutoPlayOnTopOfARetreatingEnemy) {
  playtest::armAutoPlay(driver);
  runWaves({{.countMission = 1, .ListE = "E1"}});
  ASSERT_TRUE(driver.waitUntil([] { return living() == 1; }));
  hero().unlockSk1 = false;
  enemies::EnemyBase& enemy = *waves().ListEBase[0];
  // The condition also does the work: each time it is asked, it puts the enemy back 0.05 behind
  // the hero, so the enemy cannot drift into an easier place.
  const auto staysJustBehind = [&] {
    enemy.object().setPosition(hero().object().position() - hero().object().right() * 0.05f);
    return playtest::battleIsOver();
  };
  EXPECT_TRUE(driver.waitUntil(staysJustBehind, 10));
}

TEST_F(FirstLevel, IsLostToItsEnemiesByAHeroWhoDoesNothing) {
  playtest::enterLevel(driver, {});
  driver.waitUntil(playtest::battleIsOver, 200);
  EXPECT_LE(hero()._hp, 0);
  // Time left on the clock proves that the enemies, not the countdown, ended the battle.
  EXPECT_GT(waves().timeCountDown, 0);
  expectAStoredDefeat();
}

TEST_F(FirstLevel, IsLostToTheClockByAHeroWhoLingers) {
  playtest::enterLevel(driver, {});
  // Fights until the go object shows, for 60 seconds at most, and then does nothing, which leaves
  // the end to the clock.
  Fighter(driver, Fighter::Hands::keys).fightUntil([] { return manager().go->active(); }, 60);
  driver.waitUntil(playtest::battleIsOver, 200);
  EXPECT_TRUE(driver.shows("00:00"));
  EXPECT_EQ(waves().secondsRun(), 180);
  expectAStoredDefeat();
}

TEST_F(FirstLevel, LeadsToTheSecondAndThenHome) {
  playtest::enterLevel(driver, {});
  Fighter(driver, Fighter::Hands::keys).fightToTheEnd();
  ASSERT_TRUE(awaitEndPanel());
  driver.tap(nextButton);
  driver.tap("InitUIPlayerControl.Fight");
  driver.waitForScene("GamePlay");
  EXPECT_TRUE(driver.shows("1-2"));
  Fighter(driver, Fighter::Hands::keys).fightToTheEnd();
  EXPECT_EQ(state(), GameState::win);
  ASSERT_TRUE(awaitEndPanel());
  driver.tap(homeButton);
  driver.waitForScene("Menu");
}

/// Every actor, twice a second, and the save at the end.
std::pair<std::string, platform::SettingValues> recordOfABattle(std::uint64_t seed) {
  Driver driver({.seed = seed});
  playtest::enterLevel(driver, {});
  std::string record;
  // The fighter steps in the loop's increment, so the continue below still moves the battle on.
  for (Fighter fighter(driver, Fighter::Hands::keys); !playtest::battleIsOver(); fighter.step()) {
    if (driver.world().time().frame % 30 != 0) continue;
    for (const playtest::ActorInfo& a : playtest::actors(driver.world())) {
      record += fmt::format("{} {} {} {} {}\n", a.name, a.x, a.y, a.clip, a.hp);
    }
  }
  driver.wait(8);
  return {record, driver.settings().values()};
}

TEST(Replay, TheSameSeedAndInputsGiveTheSameBattle) {
  const auto first = recordOfABattle(7);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole records. The other seed
  // shows that the record can tell battles apart.
  EXPECT_TRUE(first == recordOfABattle(7));
  EXPECT_NE(first.first, recordOfABattle(8).first);
}

}  // namespace
