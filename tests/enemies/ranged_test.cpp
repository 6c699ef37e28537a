// The shooters and the special movers, in a real battle.

#include "battle/waves/map_info.hpp"
#include "enemies/movers/diver.hpp"
#include "enemies/movers/leaper.hpp"
#include "enemies/movers/slammer.hpp"
#include "enemies/projectiles/shot_kinds.hpp"
#include "enemies/shooters/shooter_kinds.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/layers.hpp"
#include "support/battle.hpp"

namespace enemies {
namespace {

using State = EnemyBase::EnemyState;

// An empty field with a hero at 0 who has health enough for a whole test. Tests spawn one enemy at
// a time, bring it to a chosen state, and then look at its state, the shots in flight or the
// wounds of the hero. Enemies and shots stay between the rows of a test, so rows that share a
// field remove their own.
class Ranged : public support::BattleTest {
 protected:
  Ranged() {
    enterEmptyField();
    hero().hp = hero()._hp = 1e6f;
    placeHero(0);
    driver.wait(1);
  }

  /// One that is too tough to die of a test's blows, that far to the hero's right.
  template <class Kind = EnemyBase>
  Kind& spawn(std::string_view name, float distance) {
    EnemyBase& enemy = playtest::spawnEnemy(driver, name, xOf(hero()) + distance);
    // Both values are set, so health below OriHp means that a blow has landed. The cast throws if
    // the template is not of the requested kind.
    enemy.hp = enemy.OriHp = 16000;
    return dynamic_cast<Kind&>(enemy);
  }
  bool reaches(const EnemyBase& enemy, State state) {
    return driver.waitUntil([&] { return enemy.enemyState == state; }, 40);
  }
  bool appears() {
    return driver.waitUntil([&] { return !active<Shot>().empty(); }, 40);
  }
  /// How often the hero is hurt in that time.
  int woundsIn(float seconds) {
    int wounds = 0;
    float health = hero()._hp;
    // It never reports success, so the wait runs its full time and this is called as it goes.
    // Health is taken anew at every look, so a wound counts once, and two within one look count as
    // a single one.
    const auto count = [&] {
      if (hero()._hp < health) ++wounds;
      health = hero()._hp;
      return false;
    };
    driver.waitUntil(count, seconds);
    return wounds;
  }
  static float xOf(const engine::Component& actor) { return actor.object().position().x; }
  static void placeHero(float x) { hero().object().setPosition({x, hero().object().position().y, 0}); }
  // A blow with a place can make an enemy stagger, and the one with a flag, below, can knock it
  // down.
  static void cut(EnemyBase& enemy) { enemy.hit(100, hero().object().position(), false); }
  static void floor(EnemyBase& enemy) { enemy.hit(100, true, false); }
};

TEST_F(Ranged, EachKindYieldsToBlowsAsItShould) {
  struct Case {
    const char* kind;
    State when;
    bool staggers, falls;
  };
  for (const Case& row : {Case{"E3", State::idle, true, true},
                          {"E3", State::attack, false, true},
                          {"E3", State::spawn, false, false},
                          {"E3Elite", State::run, false, false},
                          {"E2", State::run, true, true},
                          {"E7", State::run, false, false},
                          {"E8", State::run, false, true},
                          {"E8Elite", State::run, false, false},
                          {"E9", State::run, true, true},
                          {"E9", State::attack, false, false},
                          {"E4", State::run, true, true},
                          {"E4", State::idle, false, true},
                          {"E4Elite", State::run, false, false},
                          {"E5", State::run, false, false},
                          {"E12", State::run, false, false}}) {
    SCOPED_TRACE(std::string(row.kind) + " in state " + std::to_string(static_cast<int>(row.when)));
    // The hero may have been pushed in the row before, so he is put back before the next distance
    // is measured.
    placeHero(0);
    EnemyBase& enemy = spawn(row.kind, 8);
    ASSERT_TRUE(reaches(enemy, row.when));
    cut(enemy);
    EXPECT_EQ(enemy.enemyState == State::hit, row.staggers);
    // This lands right after the first blow, so an enemy that staggered must also be able to fall
    // from that state.
    floor(enemy);
    EXPECT_EQ(enemy.enemyState == State::fall, row.falls);
    // Not yielding is no protection: the blows cost health in every row.
    EXPECT_LT(enemy.hp, enemy.OriHp);
    enemy.Des();
  }
}

TEST_F(Ranged, AJumpClearsEveryFlatShotWithAFifthOfASecondToSpare) {
  for (const auto& [kind, clip] : {std::pair{"E3", "Skill1"},
                                   {"E3Elite", "Skill2"},
                                   {"E8", "Skill1"},
                                   {"E8", "Skill2"},
                                   {"E8Elite", "Skill1"},
                                   {"E8Elite", "Skill2"}}) {
    int safeFrames = 0;
    // Thirty moments for the jump are tried, three frames apart, and each one without a wound
    // stands for three frames. Four such tries make the 12 frames that are asked for.
    for (int delay = 20; delay < 110; delay += 3) {
      placeHero(0);
      EnemyBase& enemy = spawn(kind, 6);
      ASSERT_TRUE(reaches(enemy, State::run));
      // The attack is started by hand, so its first frame is known and the delay is measured from
      // there.
      enemy.enemyState = State::attack;
      enemy.animator->play(clip);
      const float health = hero()._hp;
      driver.step(delay);
      driver.press(engine::Key::up);
      // Whatever the delay, the attack gets 120 steps in all before the enemy is removed.
      driver.step(120 - delay);
      enemy.Des();
      // Lets late shots and the jump come to an end before the next try.
      driver.wait(1.5f);
      if (hero()._hp == health) safeFrames += 3;
    }
    EXPECT_GE(safeFrames, 12) << kind << " " << clip;
  }
}

TEST_F(Ranged, ADeathTakesTheListedShotsWithIt) {
  struct Case {
    const char* kind;
    const char* fire;
    std::size_t fired, left;
  };
  for (const Case& row : {Case{"E3Elite", "CallBullet1", 6, 0},
                          {"E2", "CallBullet", 2, 2},
                          {"E7", "CallBullet", 6, 3},
                          {"E8", "CallBullet1", 2, 0},
                          {"E8", "CallBullet12", 2, 0},
                          {"E9", "CallBullet", 2, 1}}) {
    SCOPED_TRACE(row.kind);
    EnemyBase& enemy = spawn(row.kind, 6);
    enemy.object().send(row.fire);
    // The fire message is sent twice, so the numbers in the table are for two volleys: 6 shots of
    // E3Elite are 3 for each.
    enemy.object().send(row.fire);
    EXPECT_EQ(active<Shot>().size(), row.fired);
    enemy.DieCall();
    // The dead must not fire. If this made a shot, more would be left than the table says.
    enemy.object().send(row.fire);
    EXPECT_EQ(active<Shot>().size(), row.left);
    // Shots that outlive their shooter must still end by themselves, here within 4 seconds.
    EXPECT_TRUE(driver.waitUntil([&] { return active<Shot>().empty(); }, 4)) << "a shot flies for ever";
  }
}

TEST_F(Ranged, AKnockDownBreaksTheHexersWaveButNotItsBolt) {
  auto& hexer = spawn<E8Control>("E8", 8);
  ASSERT_TRUE(reaches(hexer, State::run));
  hexer.CallBullet1();
  hexer.CallBullet12();
  // Both shots are in flight when the fall comes. A death would take both of them, as the table in
  // the test above shows, but a fall leaves one.
  floor(hexer);
  EXPECT_EQ(active<BulletE8Control>().size(), 1u);
  EXPECT_TRUE(active<Bullet2E8Control>().empty());
}

TEST_F(Ranged, TheTortoisesShieldHurtsOnlyOnHarderMaps) {
  const engine::Layers& layers = driver.world().content().layers();
  for (const auto& [mode, layer, wounds] : {std::tuple{"easy", "edie", 0},
                                            {"normal", "edie", 0},
                                            {"hard", "attackPl", 1},
                                            {"god", "attackPlDash", 1},
                                            {"tower", "attackPlDash", 1}}) {
    // The mode is set before the spawn, since the shield's layer is checked directly after it.
    battle::WaveInfo::Instace->modeMap = mode;
    auto& tortoise = spawn<E7Control>("E7", 1.2f);
    EXPECT_EQ(tortoise.Shield->layer, layers.index(layer)) << mode;
    // The tortoise starts 1.2 from the hero, near enough for its shield to reach him in this time.
    // On the harder maps that gives one wound, not a series of them.
    EXPECT_EQ(woundsIn(1.2f), wounds) << mode;
    EXPECT_EQ(tortoise.shieldFire->activeInScene(), wounds > 0) << mode;
    tortoise.Des();
  }
}

TEST_F(Ranged, TheMantisIsHeldInViewAndItsGlaiveCutsBothWays) {
  auto& mantis = spawn<E9Control>("E9", 20);
  ASSERT_TRUE(appears());
  EXPECT_LE(xOf(mantis), xOf(camera()) - manager().ScreenWidth + 0.01f);
  placeHero(xOf(mantis) - 7);
  // One wound comes on the way out and one on the way back, and then the glaive must be gone.
  EXPECT_EQ(woundsIn(2.1f), 2);
  EXPECT_TRUE(active<Shot>().empty());
}

TEST_F(Ranged, TheToadLandsOnTheHeroUnlessItIsStruckInTheAir) {
  for (const bool struck : {false, true}) {
    auto& toad = spawn<E4Control>("E4", 6);
    ASSERT_TRUE(driver.waitUntil([&] { return toad.isMove; }));
    // The toad aims at where the hero is when the jump begins, so the place is noted at that
    // moment.
    const float target = xOf(hero());
    driver.wait(0.3f);
    if (struck) cut(toad);
    // Read after the blow: a struck toad must come down here, within 0.2, and not fly on to its
    // target.
    const float midAir = xOf(toad);
    EXPECT_EQ(woundsIn(1), struck ? 0 : 1);
    EXPECT_NEAR(xOf(toad), struck ? midAir : target, 0.2f);
    EXPECT_NEAR(toad.object().position().y, EnemyBase::groundLine, 0.05f);
    toad.Des();
    driver.wait(1);
  }
}

TEST_F(Ranged, TheBatGivesUpOnAHeroBehindItAndBurstsWhereHeStood) {
  auto& bat = spawn<E5Control>("E5", 6);
  ASSERT_TRUE(reaches(bat, State::idle));
  // The hero moves to the far side of the bat while it is still preparing its attack.
  placeHero(xOf(bat) + 1);
  // Waits just past the bat's own delay, when it would otherwise have attacked.
  driver.wait(bat.DelayAttack + 0.05f);
  EXPECT_EQ(bat.enemyState, State::run);

  ASSERT_TRUE(reaches(bat, State::attack));
  // The attack is already aimed, so moving the hero away from that place leaves him unhurt. The
  // bat is spent all the same and counts as a kill.
  placeHero(xOf(bat));
  EXPECT_EQ(woundsIn(2), 0);
  EXPECT_FALSE(bat.object().active());
  EXPECT_EQ(manager().countEDie, 1);
}

TEST_F(Ranged, ABatThatArrivesOnTheHeroHurtsHimAndDiesOnce) {
  auto& bat = spawn<E5Control>("E5", 4);
  ASSERT_TRUE(reaches(bat, State::attack));
  // Puts the bat at its target at once instead of waiting for the flight. Hurting the hero and
  // dying must then happen once, not again in the following frames.
  bat.object().setPosition(bat.TargetPos);
  EXPECT_EQ(woundsIn(0.5f), 1);
  EXPECT_EQ(manager().countEDie, 1);
}

TEST_F(Ranged, TheWraithIsProofWhileItSlamsMendsItselfAndRegainsItsHeight) {
  auto& wraith = spawn<E12Control>("E12", 3);
  const float height = wraith.object().position().y;
  for (const auto& [before, after] : {std::pair{8000.f, 10000.f}, {15500.f, 16000.f}}) {
    ASSERT_TRUE(reaches(wraith, State::attack));
    // The blow comes during the slam and must do nothing, or the result would be 100 short. The
    // slam then mends 2000, but not beyond the full 16000: 8000 becomes 10000, and 15500 becomes
    // 16000.
    wraith.hp = before;
    cut(wraith);
    EXPECT_EQ(woundsIn(1), 1);
    ASSERT_TRUE(driver.waitUntil([&] { return wraith.enemyState != State::attack; }));
    EXPECT_EQ(wraith.hp, after);
    EXPECT_NEAR(wraith.object().position().y, height, 0.15f);
  }

  // Cleared away in mid-fall, it must not go on falling in its next life.
  ASSERT_TRUE(driver.waitUntil([&] { return wraith.object().position().y < 0; }));
  wraith.DieCall();
  // The next spawn has to hand back the very same object, or the test would say nothing about
  // state left over from its last life.
  ASSERT_EQ(&spawn<E12Control>("E12", 8), &wraith);
  driver.wait(1);
  EXPECT_FLOAT_EQ(wraith.object().position().y, height);
}

TEST_F(Ranged, AutoPlayKillsEveryKind) {
  hero().AutoPlay = true;
  for (const char* kind : {"E2", "E3", "E4", "E5", "E7", "E8", "E9", "E12"}) {
    // Spawned directly and not through the fixture, so each kind has its own health instead of
    // 16000.
    EnemyBase& enemy = playtest::spawnEnemy(driver, kind, 5);
    // An enemy made by hand is entered in the list of the waves here, and the list is emptied
    // below before the next kind comes.
    waves().ListEBase.emplace_back(&enemy);
    EXPECT_TRUE(driver.waitUntil([&] { return enemy.dead(); }, 30)) << kind << " has " << enemy.hp << " left";
    enemy.DieCall();
    waves().ListEBase.clear();
  }
}

}  // namespace
}  // namespace enemies
