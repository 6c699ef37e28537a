/*
 * Puts enemies into an Arena that runs game time until a condition holds, then reads their state,
 * health and position. Each row of kinds goes through the EveryWalker tests, and the later tests
 * take single kinds through pushes, retreats, odds and summons. Many expectations come straight
 * after a call with no time run in between, so they pin what the call itself does.
 */
#include <gmock/gmock.h>

#include "battle/battle_camera.hpp"
#include "enemies/arena.hpp"
#include "enemies/walkers/walker_kinds.hpp"
#include "engine/animation/animator.hpp"

namespace enemies {
namespace {

using engine::Vec3;
using support::Arena;
using State = EnemyBase::EnemyState;

// The flags are separate because a kind may do one without the other: E10Giant runs on through a
// cut but falls to a knock down.
struct Kind {
  const char* name;
  bool staggers, falls;
};

constexpr Kind kinds[]{{"E1", true, true},         {"E10", true, true},
                       {"E10Giant", false, true},  {"E11", false, false},
                       {"E14", false, false},      {"E15", true, true},
                       {"E16", true, true},        {"E10GiantElite", false, false},
                       {"E11Elite", false, false}, {"E14Elite", false, false},
                       {"E15Elite", false, false}, {"E16Elite", false, false}};

void cut(EnemyBase& enemy) { enemy.hit(1, Arena::hero().object().position(), false); }
void knockDown(EnemyBase& enemy) { enemy.hit(1, true, false); }
float xOf(const EnemyBase& enemy) { return enemy.object().position().x; }

class EveryWalker : public testing::TestWithParam<Kind> {
 protected:
  // An error counted by the arena fails the test even when all its own expectations held.
  void TearDown() override { EXPECT_EQ(arena.errors(), 0); }

  Arena arena;
};
INSTANTIATE_TEST_SUITE_P(Walkers, EveryWalker, testing::ValuesIn(kinds),
                         [](const auto& info) { return info.param.name; });

TEST_P(EveryWalker, WarnsHurtsDiesAndComesBackWhole) {
  Walker& walker = arena.spawn<Walker>(GetParam().name, 7);
  ASSERT_TRUE(arena.waitFor(walker, State::attack));
  // This is the warning: 0.35 seconds into the attack the hero still has full health, and he must
  // lose some within the next second.
  arena.wait(0.35f);
  EXPECT_EQ(arena.hero()._hp, arena.hero().hp);
  EXPECT_TRUE(arena.waitUntil([&] { return arena.hero()._hp < arena.hero().hp; }, 1));

  // Killed in the middle of its blow.
  walker.hit(1e6f, Vec3{0}, false);
  // No time has run since the killing hit, so the hit box must go off within that call.
  const engine::Object& hitBox = *walker.object().findChild("HitBox");
  EXPECT_FALSE(hitBox.active());
  ASSERT_TRUE(arena.waitUntil([&] { return !walker.object().active(); }, 3));
  EXPECT_EQ(arena.manager().countEDie, 1);

  // The same address shows that the dead walker is used again, so the lines below check that its
  // health, opacity and layer carry nothing over from its first life.
  ASSERT_EQ(&arena.spawn<Walker>(GetParam().name, -3), &walker);
  EXPECT_EQ(walker.hp, walker.OriHp);
  EXPECT_EQ(walker.object().findChild("Model")->opacity, 1);
  EXPECT_EQ(walker.object().layer, arena.spawn("Dummy", 9).object().layer);
  // The hero was already hurt in the first life, so the new blow is measured from here and not
  // from full health.
  const float health = arena.hero()._hp;
  EXPECT_TRUE(arena.waitUntil([&] { return arena.hero()._hp < health; }, 5));
}

TEST_P(EveryWalker, ItsBlowLandsFromTheFarEndOfItsReach) {
  Walker& walker = arena.spawn<Walker>(GetParam().name, 12);
  // Equal ends leave only the far reach to choose, and zero speed keeps the walker from stepping
  // closer.
  walker.ClampDistanceAttack[0] = walker.ClampDistanceAttack[1];
  walker.speed = 0;
  ASSERT_TRUE(arena.waitFor(walker, State::run));
  walker.CallRun();
  // The move is relative: with the hero at 0, a reach of 2 and the walker at 12 it is 2 - 0.01 -
  // 12 = -10.01, which ends at 1.99, just within reach.
  walker.object().move(
      {arena.hero().object().position().x + walker.distanceAttack - 0.01f - xOf(walker), 0, 0});
  EXPECT_TRUE(arena.waitUntil([&] { return arena.hero()._hp < arena.hero().hp; }, 1.5f));
}

TEST_P(EveryWalker, YieldsToBlowsAsItsKindDoes) {
  Walker& walker = arena.spawn<Walker>(GetParam().name, 12);
  ASSERT_TRUE(arena.waitFor(walker, State::run));
  cut(walker);
  EXPECT_EQ(walker.enemyState, GetParam().staggers ? State::hit : State::run);
  knockDown(walker);
  EXPECT_EQ(walker.enemyState, GetParam().falls ? State::fall : State::run);
  // Kinds that ignored both blows meet this at once; the others have two seconds to recover.
  EXPECT_TRUE(arena.waitFor(walker, State::run, 2));
}

TEST(Walker, AStaggerPushesItAwayButNotOutOfACombo) {
  Arena arena;
  for (const float side : {1.f, -1.f}) {
    Walker& walker = arena.spawn<Walker>("E10", 3 * side);
    ASSERT_TRUE(arena.waitFor(walker, State::run));
    const float x = xOf(walker);
    cut(walker);
    arena.waitUntil([&] { return walker.enemyState != State::hit; });
    // Multiplying by side makes a push outwards positive on both sides: from -3 to -3.5 gives -0.5
    // * -1 = 0.5.
    EXPECT_THAT((xOf(walker) - x) * side, testing::AllOf(testing::Gt(0.3f), testing::Lt(1)));
  }
}

TEST(Walker, OnlyAKnockDownBreaksOffAnAttackOrDropsTheWaitForOne) {
  Arena arena;
  Walker& walker = arena.spawn<Walker>("E10", 1.5f);
  walker.ClampTimeAttack = {0.2f, 0.2f};
  ASSERT_TRUE(arena.waitFor(walker, State::attack));
  cut(walker);
  walker.hit(1, false, false);
  EXPECT_EQ(walker.enemyState, State::attack);

  walker.Idle();
  knockDown(walker);
  // A cut on a walker that is already down must not turn its fall into a stagger.
  cut(walker);
  EXPECT_EQ(walker.enemyState, State::fall);
  arena.waitUntil([&] { return walker.enemyState != State::fall; });
  EXPECT_EQ(walker.enemyState, State::idle);
  EXPECT_EQ(arena.hero()._hp, arena.hero().hp);

  // One that was ready gets up fighting.
  walker.ChangeIsAttack();
  knockDown(walker);
  arena.waitUntil([&] { return walker.enemyState != State::fall; });
  EXPECT_EQ(walker.enemyState, State::attack);
}

TEST(Walker, RetreatsFacingTheHeroToItsDistanceOrTheEndOfTheField) {
  Arena arena;
  Walker& walker = arena.spawn<Walker>("E1", 3);
  ASSERT_TRUE(arena.waitFor(walker, State::run));
  // Fixes the distance by making both ends equal, retreats until the state changes and returns the
  // final x. A right().x of 1 means that it never turned its back.
  const auto retreat = [&](float distance) {
    walker.ClampDistanceBack = {distance, distance};
    walker.MoveBack();
    arena.waitUntil([&] { return walker.enemyState != State::moveback; }, 30);
    EXPECT_EQ(walker.object().right().x, 1);
    return xOf(walker);
  };
  EXPECT_NEAR(retreat(5), arena.hero().object().position().x + 5.25f, 0.25f);
  // A distance of 100 is more than the field allows, so the edge derived from MaxX stops the
  // retreat instead.
  EXPECT_NEAR(retreat(100), battle::CameraControl::Instance->MaxX + 8.65f, 0.25f);
}

TEST(Walker, TheOddsOfWhatFollowsAnAttackAndARetreat) {
  struct Case {
    const char* name;
    float distance;
    State insteadOfResting;
    // Share of idle among the retreats or other moves, not among all rounds; rows that omit it get
    // 0.
    double restsAfterRetreat;
  };
  constexpr Case cases[]{{"E1", 1, State::moveback, 1 / 2.},
                         {"E14", 1, State::moveback, 2 / 3.},
                         {"E11", 1, State::attack},
                         {"E11", 6, State::run}};
  constexpr int rounds = 900;
  Arena arena;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walker& walker = arena.spawn<Walker>(c.name, c.distance);
    walker.ClampDistanceBack = {0, 0};
    int others = 0, rests = 0;
    for (int i = 0; i < rounds; ++i) {
      // No time runs in this loop: each transition is called directly and its state read at once.
      // Of 900 rounds about 300 should not rest, and for E1 about 150 of those rest after OutRun.
      walker.OutAttack();
      if (walker.enemyState == State::idle) continue;
      ASSERT_EQ(walker.enemyState, c.insteadOfResting);
      ++others;
      walker.OutRun();
      rests += walker.enemyState == State::idle;
    }
    EXPECT_NEAR(others / double{rounds}, 1 / 3., 0.05);
    EXPECT_NEAR(rests / static_cast<double>(others), c.restsAfterRetreat, 0.08);
  }
}

TEST(Walker, TheChiefSummonsUntilHeIsDoneKnockedDownOrDead) {
  // The interruption comes as soon as the first minion is there, so a count of 1 means that the
  // second never came, and 2 that a cut did not stop the summons.
  const std::pair<void (*)(EnemyBase&), int> cases[]{
      {cut, 2}, {knockDown, 1}, {[](EnemyBase& chief) { chief.die(); }, 1}};
  for (const auto& [interrupt, minions] : cases) {
    Arena arena;
    auto& chief = arena.spawn<E16Control>("E16", 12, 5);
    ASSERT_TRUE(arena.waitFor(chief, State::run));
    chief.CallAttack2();
    ASSERT_TRUE(arena.waitUntil([&] { return !arena.all<E15Control>().empty(); }, 2));
    interrupt(chief);
    arena.wait(1.5f);
    ASSERT_EQ(std::ssize(arena.all<E15Control>()), minions);
    for (const E15Control* minion : arena.all<E15Control>()) {
      EXPECT_FALSE(minion->isE);
      EXPECT_EQ(minion->level, 5);
      EXPECT_EQ(minion->enemyState, State::run);
      EXPECT_NEAR(minion->object().position().y, EnemyBase::groundLine, 0.05f);
    }
  }
}

TEST(Dummy, StandsStillAndBurstsOnlyWhenKilled) {
  Arena arena;
  EnemyBase& killed = arena.spawn("Dummy", 1);
  EnemyBase& cleared = arena.spawn("Dummy", 3);
  const float x = xOf(killed);
  arena.wait(1);
  cut(killed);
  knockDown(killed);
  arena.wait(1);
  EXPECT_NEAR(xOf(killed), x, 0.001f);

  killed.hit(1e6f, true, false);
  cleared.DieCall();
  arena.wait(0.2f);
  EXPECT_TRUE(arena.world().find("EffDesDum"));
  arena.wait(2);
  EXPECT_FALSE(killed.object().active());
  EXPECT_TRUE(cleared.dead());
  // Still on its running clip although dead: DieCall ends a dummy without the death that a blow
  // brings.
  EXPECT_EQ(cleared.animator->current(), "Run");
}

}  // namespace
}  // namespace enemies
