/*
 * Checks what enemies have in common: their figures by level, their entrance, the damage they
 * take, what their death pays and the marker for those out of view. The figures are tested as
 * plain functions, and the rest in a real level whose waves are held back. There a test spawns its
 * own enemies, acts on them directly and counts what then lies in the scene. Battle state is
 * reached through shared instances, so every case that needs a fresh battle builds its own arena.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/pickups/coin.hpp"
#include "battle/pickups/gear_drop.hpp"
#include "battle/pickups/soul.hpp"
#include "battle/waves/endless_feed.hpp"
#include "core/tuning.hpp"
#include "enemies/arena.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace enemies {
namespace {

using battle::goldControl;
using battle::soulControl;
using core::GameType;
using engine::Vec3;
using support::Arena;
using State = EnemyBase::EnemyState;

constexpr core::BaseEnemy sample{
    .hp = 100, .damage = 10, .exp = 2, .vA = 0.25f, .vH = 0.5f, .scaleA = 1, .scaleE = 2, .scaleH = 2};

TEST(EnemyStats, GrowWithTheLevelInAWaveButNotForAMinion) {
  const EnemyStats wave = waveStats(sample, 7, "normal", 3);
  // Health grows with the square of the level and damage in line with it: 100 * (1 + 0.5 * (49 -
  // 1)) = 2500, and 10 * (1 + 0.25 * (7 - 1)) = 25.
  EXPECT_EQ(wave.health, 2500);
  EXPECT_EQ(wave.damage, 25);
  EXPECT_EQ(wave.experience, 11);  // By the map: 2 * (5 * 5 + 3) / 5.

  const EnemyStats minion = summonedStats(sample, 7, "normal");
  EXPECT_EQ(minion.health, 75);
  EXPECT_EQ(minion.damage, 10);
  EXPECT_EQ(minion.experience, 34);  // By the level: 2 * (9 * 9 + 3) / 5.
}

TEST(EnemyStats, HarderModesPayMoreExperience) {
  const std::pair<const char*, float> cases[]{{"easy", 5},   {"normal", 5},      {"hard", 437},
                                              {"god", 1589}, {"hellgate", 3461}, {"tower", 3461},
                                              {"other", 437}};
  // The figures fit 2 * (n * n + 3) / 5, rounded, with n = 3 for easy, 33 for hard, 63 for god and
  // 93 for hellgate. A harder mode thus counts as 30, 60 or 90 maps further on, and an unknown one
  // counts as hard.
  for (const auto& [mode, experience] : cases)
    EXPECT_EQ(waveStats(sample, 1, mode, 1).experience, experience) << mode;
}

TEST(Enemy, EntersWhiteFacingTheHeroAndRunsOnceItHasFaded) {
  Arena arena;
  EnemyBase& left = arena.spawn("E10", -3);
  EnemyBase& right = arena.spawn("E10", 6);
  // An enemy's right side points away from the hero when it faces him, so it is -1 for the one on
  // his left.
  EXPECT_EQ(left.object().right().x, -1);
  EXPECT_EQ(right.object().right().x, 1);
  const engine::Rig& rig = *right.object().findAll<engine::Rig>().front();
  EXPECT_GT(rig.dark.r, 0.7f);

  // A blow takes health, but neither starts the fade again nor ends the entrance.
  arena.step(20);
  const float faded = right.FillPhaseColor.r;
  // The two forms of a blow are both tried: one takes the place it came from, the other a flag for
  // knocking down.
  right.hit(12, Vec3{0}, false);
  right.hit(12, true, false);
  EXPECT_LT(right.hp, right.OriHp);
  EXPECT_EQ(right.FillPhaseColor.r, faded);
  EXPECT_EQ(right.enemyState, State::spawn);

  EXPECT_TRUE(arena.waitFor(right, State::run, 0.3f));
  EXPECT_EQ(rig.dark.r, 0);
  // After the entrance a blow does turn the enemy white again.
  right.hit(1, false, false);
  EXPECT_GT(rig.dark.r, 0.7f);
}

TEST(Enemy, TheShieldTakesItsShareAndSpreadsTheRest) {
  Arena arena;
  EnemyBase& dummy = arena.spawn("Dummy", 4);
  const auto loss = [&](float value) {
    // Health is reset for every blow, so losses don't add up from one call to the next.
    dummy.hp = 1000;
    dummy.hit(value, false, false);
    return 1000 - dummy.hp;
  };
  // Damage is cut to whole points. What is below one point does nothing, and a negative blow
  // doesn't heal.
  EXPECT_EQ(loss(12.9f), 12);
  EXPECT_EQ(loss(0.9f), 0);
  EXPECT_EQ(loss(-30), 0);
  arena.step();
  EXPECT_TRUE(arena.shows("Block!"));

  dummy.shield = 20;
  std::vector<float> losses(200);
  std::ranges::generate(losses, [&] { return loss(200); });
  // A shield of 20 takes a fifth of 200, which leaves 160, and chance spreads that by about 12
  // percent either way. With 200 draws the extremes should come within a point of 141 and 179.
  EXPECT_NEAR(std::ranges::min(losses), 141, 1);
  EXPECT_NEAR(std::ranges::max(losses), 179, 1);
}

TEST(Enemy, WhatADeathPaysDependsOnTheGameAndOnHowItCame) {
  struct Case {
    GameType type;
    // A cleared enemy goes through DieCall instead of die, which adds no kill. A minion is one
    // that was started with Init.
    bool cleared, minion;
    int kills, souls;
    bool experience, gold;
  };
  constexpr Case cases[]{{GameType::campaign, false, false, 1, 1, true, true},
                         {GameType::campaign, true, false, 0, 1, true, true},
                         {GameType::campaign, false, true, 1, 0, false, false},
                         {GameType::campaign, true, true, 0, 0, true, false},
                         {GameType::tower, false, false, 1, 1, true, false},
                         {GameType::tower, true, false, 0, 1, true, true},
                         {GameType::endless, false, false, 1, 1, true, true},
                         {GameType::tutorial, false, false, 0, 0, false, false},
                         {GameType::tutorial, true, false, 0, 0, false, false},
                         {GameType::trymode, false, false, 0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Arena arena;
    core::GameStatesControl::Instance->gameType = c.type;
    // The arena is a campaign level, so an endless battle needs this component added to its
    // manager.
    if (c.type == GameType::endless) arena.manager().object().add(engine::typeInfo<battle::EndLessMode>());
    EnemyBase& enemy = arena.spawn("E1", 6);
    if (c.minion) enemy.Init(enemy.object().position(), Vec3{0}, 1);

    c.cleared ? enemy.DieCall() : enemy.die();
    // Read before the further deaths and blows, so that any experience they paid would show as a
    // difference.
    const float experience = arena.manager().exp;
    // Whatever reaches the dead changes nothing.
    enemy.die();
    enemy.DieCall();
    enemy.hit(1e9f, Vec3{0}, false);
    enemy.hit(1e9f, true, false);

    EXPECT_EQ(arena.manager().countEDie, c.kills);
    EXPECT_EQ(std::ssize(arena.all<soulControl>()), c.souls);
    EXPECT_EQ(experience > 0, c.experience);
    EXPECT_EQ(arena.manager().exp, experience);
    EXPECT_EQ(arena.all<goldControl>().size(), c.gold ? 1 : 0);
    // Health is full again after the death, and even the huge blows above leave it so.
    EXPECT_EQ(enemy.hp, enemy.OriHp);
  }
}

TEST(Enemy, GoldFollowsTheMapsScalesAndSplitsAboveThree) {
  Arena arena;
  const core::BaseRewardedEndGame table{.scalegold = 3, .scaleExp = 2};
  arena.waves().rewaredNormal = &table;
  std::set<std::size_t> counts;
  for (int i = 0; i < 20; ++i) {
    EnemyBase& enemy = arena.spawn("E1", 6);
    enemy.expValue = 40;
    enemy.DieCall();
    const std::vector<goldControl*> coins = arena.all<goldControl>();
    counts.insert(coins.size());
    for (goldControl* coin : coins) {
      // However many coins there are, together they are worth 12, so splitting neither adds gold
      // nor loses any.
      EXPECT_FLOAT_EQ(coin->value * static_cast<float>(coins.size()), 12);
      // Coins left lying would be counted with the next kill.
      coin->Des();
    }
  }
  // Twenty kills give chance enough room to produce each of the three counts. The set keeps them
  // sorted.
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3));
}

TEST(Enemy, TheFirstKillDropsGearUntilABattleHasEnded) {
  for (const bool newcomer : {true, false}) {
    Arena arena;
    // The arena marks its player as one who has killed before, and removing the key makes a
    // newcomer of him.
    if (newcomer) arena.settings().erase(core::keys::enemykilled);
    for (int kill = 0; kill < 2; ++kill) {
      EnemyBase& minion = arena.spawn("E15", 6);
      minion.Init(minion.object().position(), Vec3{0}, 1);
      minion.die();
    }
    // Two kills leave one piece of gear, so the second kill drops none. A minion's death is enough
    // for it.
    EXPECT_EQ(arena.all<battle::GearInGameControl>().size(), newcomer ? 1 : 0);
  }
}

TEST(Enemy, OutOfViewItIsMarkedOnTheNearerEdge) {
  Arena arena;
  const engine::Rect view = arena.world().camera->view();
  const float heroX = arena.hero().object().position().x;
  // Spawning takes a distance from the hero, so his place is subtracted to put the enemy 4 beyond
  // the right edge.
  EnemyBase& near = arena.spawn("E1", view.max.x + 4 - heroX);
  EnemyBase& far = arena.spawn("E1", view.min.x - 20 - heroX);
  arena.step();
  ASSERT_TRUE(near.ObjHiden->active() && far.ObjHiden->active());
  EXPECT_NEAR(near.ObjHiden->position().x, view.max.x, 0.05f);
  EXPECT_NEAR(near.ObjHiden->position().y, 0, 0.05f);
  EXPECT_NEAR(far.ObjHiden->position().x, view.min.x, 0.05f);
  // The marker's height depends on the distance: 0 for the near enemy and 2.8 for the one 20
  // beyond the edge.
  EXPECT_NEAR(far.ObjHiden->position().y, 2.8f, 0.01f);
  // The near enemy walks towards the hero, and its marker goes out once it is in view.
  EXPECT_TRUE(arena.waitUntil([&] { return !near.ObjHiden->active(); }, 3));
}

}  // namespace
}  // namespace enemies
