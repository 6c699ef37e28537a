/*
 * Sets single bosses against a hero in an otherwise empty field and checks their arrivals, skills,
 * movement and deaths, then plays three boss levels to the win. The fixture's summon brings a boss
 * past its introduction; tests then wait for an animation clip, or set the boss's fields and call
 * its skill methods directly so that chance does not choose the skill. Harm is measured by setting
 * the hero's health to 1000 just before the moment of interest and looking for less afterwards.
 * The level fights at the end use drivers of their own and collect the clips they see.
 */
#include <set>

#include "battle/floating_text.hpp"
#include "enemies/bosses/boss_bar.hpp"
#include "enemies/bosses/boss_shots.hpp"
#include "enemies/bosses/hrimgar.hpp"
#include "enemies/bosses/morvhal.hpp"
#include "enemies/bosses/rock.hpp"
#include "enemies/bosses/vaelith.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/text.hpp"
#include "support/battle.hpp"

namespace enemies {
namespace {

using PlayerState = battle::PlayerControl::PlayerState;

class Bosses : public support::BattleTest {
 protected:
  // Since the hero is made unbeatable here, tests that need a wound or a death set his current
  // health themselves.
  void SetUp() override {
    enterEmptyField();
    makeHeroUnbeatable();
  }

  /// Brings a boss on, and waits until it has started to move.
  template <class Kind>
  Kind& summon(std::string_view name, int level = 1) {
    // The cast is to a reference, so a name that brings on another kind of boss throws instead of
    // giving a null pointer.
    auto& boss = dynamic_cast<Kind&>(playtest::spawnEnemy(driver, name, 0, level));
    EXPECT_TRUE(driver.waitUntil([&] { return boss.enemyState == EnemyBase::EnemyState::run; }));
    // With no shield left, tests can work out from the damage alone what a hit takes off the
    // health.
    boss.shield = 0;
    return boss;
  }
  // The default limit is long because skills are drawn at random, and the wanted one may come
  // late.
  bool waitForClip(const Boss& boss, std::string_view clip, float seconds = 120) {
    return driver.waitUntil([&] { return boss.animator->current() == clip; }, seconds);
  }
  float timeScale() { return manager().time().scale; }
};

TEST_F(Bosses, EveryArrivalStopsTimeUntilItsIntroductionEnds) {
  for (const auto& [name, title] :
       {std::pair{"Boss1", "MORVHAL"}, {"Boss2", "HRIMGAR"}, {"Boss3", "VAELITH"}, {"Boss1", "MORVHAL"}}) {
    // Spawned directly, because summon would return only after the introduction. Boss1 comes
    // twice, to show that a later arrival is introduced like the first.
    auto& boss = dynamic_cast<Boss&>(playtest::spawnEnemy(driver, name, 0));
    driver.wait(1.5f);
    EXPECT_TRUE(driver.shows(title));
    EXPECT_TRUE(driver.shows("100.00%"));
    EXPECT_EQ(timeScale(), 0);
    // Index 0 of LimitPosition is the left end of the ring and index 1 the right, so the boss
    // waits at the right end.
    EXPECT_EQ(boss.object().position().x, boss.LimitPosition[1]);
    driver.wait(2);
    EXPECT_EQ(timeScale(), 1);
    kill(boss);
    EXPECT_TRUE(driver.waitUntil([&] { return !boss.object().active(); }));
  }
}

// Two holds on time overlap here, and releasing one must not release the other. The first resume
// comes while the introduction still runs. The second pause lasts four seconds, longer than an
// introduction takes, yet time is still stopped after the resume because the introduction did not
// advance meanwhile.
TEST_F(Bosses, PauseAndIntroductionEachKeepTimeStill) {
  playtest::spawnEnemy(driver, "Boss1", 0);
  driver.tap("PausePopUp.ActiveObject");
  driver.tap("PausePopUp.Resume");
  EXPECT_EQ(timeScale(), 0);
  driver.tap("PausePopUp.ActiveObject");
  driver.wait(4);
  EXPECT_EQ(timeScale(), 0);
  driver.tap("PausePopUp.Resume");
  EXPECT_EQ(timeScale(), 0) << "the introduction waited for the pause to end";
  driver.wait(3);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(Bosses, AnIntroductionWaitsUnseenUnderThePausePopup) {
  playtest::spawnEnemy(driver, "Boss1", 0);
  driver.wait(0.5f);
  const engine::Object* introduction = driver.world().find("morvhal");
  ASSERT_TRUE(introduction);
  // The same key opens and closes the popup, so the second press uncovers the introduction, which
  // must show after a single step.
  driver.press(engine::Key::escape);
  driver.wait(5);
  EXPECT_EQ(introduction->opacity, 0) << "it would lie over the popup";
  driver.press(engine::Key::escape);
  driver.step();
  EXPECT_EQ(introduction->opacity, 1);
}

TEST_F(Bosses, TakeTheGearsBonusAndDieOnce) {
  hero().rtValue.DamageBoss = 50;
  for (const char* name : {"Boss1", "Boss2", "Boss3"}) {
    auto& boss = summon<Boss>(name);
    // With the bonus of 50 percent, a hit of 100 takes 150: 1200 - 150 = 1050, and 1050 / 1200 is
    // the 87.50% expected on the bar.
    boss.hp = boss.OriHp = 1200;
    boss.hit(100, false, true);
    EXPECT_EQ(manager().bosHp->get<BossHp>().t->text(), "87.50%");
    const int kills = manager().countEDie;
    kill(boss);
    // The second kill must change nothing: the count rises by one for both calls together.
    kill(boss);
    EXPECT_EQ(manager().countEDie, kills + 1);
    EXPECT_EQ(manager().bosHp->get<BossHp>().t->text(), "0.00%");
  }
}

TEST_F(Bosses, MorvhalVanishesAtHalfHealthAndComesDownOnTheHero) {
  auto& boss = summon<Boss1Control>("Boss1");
  // Kept to compare with later: he leaves this layer while he is gone and has to return to it, or
  // he could not be struck again.
  const int hittable = boss.object().layer;
  boss.hp = boss.OriHp / 2;
  // At half health the draw that follows an attack gives number 5, which plays the clip Skill7.
  boss.OutAttack();
  EXPECT_EQ(boss.currentAttack, 5);
  ASSERT_TRUE(waitForClip(boss, "Skill7"));
  driver.step(2);
  EXPECT_NE(boss.object().layer, hittable);
  EXPECT_TRUE(boss.untouchable());
  EXPECT_NEAR(boss.object().position().x, hero().object().position().x, 0.01f);
  // Lowered once he is above the hero, so that only his coming down can account for the loss seen
  // when he runs again.
  hero()._hp = 1000;
  ASSERT_TRUE(waitForClip(boss, "Run"));
  EXPECT_LT(hero()._hp, 1000);
  EXPECT_EQ(boss.object().layer, hittable);
  EXPECT_FALSE(boss.untouchable());
}

TEST_F(Bosses, MorvhalsDeathTakesHisShotsButNotHisMinions) {
  auto& boss = summon<Boss1Control>("Boss1");
  boss.StartCallE();
  boss.StartCallE();
  driver.wait(0.7f);
  boss.CallBllet();
  boss.CallBllet();
  kill(boss);
  // Checked straight after the kill, so the shots have to go with the death itself rather than run
  // out later.
  EXPECT_TRUE(active<BulletBoss1Control>().empty());
  driver.wait(3);
  // One minion for each StartCallE. A boss still active after three seconds would make it three.
  EXPECT_EQ(active<EnemyBase>().size(), 2);
}

TEST_F(Bosses, HrimgarBlocksThroughOneChargeOrThree) {
  auto& boss = summon<Boss2Control>("Boss2");
  // The share of health decides the number of charges: one at full health, three at half.
  for (const auto& [share, expected] : {std::pair{1.f, 1}, {0.5f, 3}}) {
    boss.hp = boss.OriHp * share;
    ASSERT_TRUE(waitForClip(boss, "Skill5", 300));
    boss.hit(100, true, false);
    EXPECT_EQ(boss.hp, boss.OriHp * share);
    EXPECT_TRUE(boss.untouchable());
    int charges = 0;
    // Each round follows one charge from its start to its stop, which must be exactly on the
    // target. The wait of 0.6 seconds gives the clip time to change after the last charge; if it
    // is still Skill5, another charge is counted.
    for (; boss.animator->current() == "Skill5"; ++charges) {
      driver.waitUntil([&] { return boss.isMoveSkill; });
      driver.waitUntil([&] { return !boss.isMoveSkill; });
      EXPECT_EQ(boss.object().position().x, boss.PosTarget);
      driver.wait(0.6f);
    }
    EXPECT_EQ(charges, expected);
  }
}

// A skill that meets his ward is lost for its whole cooldown, and the fight would last as long as the leaps
// and the cooldowns happened to fall together.
TEST_F(Bosses, AutoPlayKeepsTheHerosSkillsUntilHrimgarsWardIsDown) {
  auto& boss = summon<Boss2Control>("Boss2");
  hero().unlockSk1 = hero().unlockSk2 = hero().unlockSk3 = true;
  waves().ListEBase = {boss};
  ASSERT_TRUE(waitForClip(boss, "Skill5", 300));
  // Switched on only once the ward is up, so a skill cast by auto play before it cannot spoil the
  // check.
  hero().AutoPlay = true;
  bool cast = false;
  // The frame limit keeps a ward that never drops from hanging the test; the last expectation
  // would then report it.
  for (int frame = 0; boss.untouchable() && frame < 600; ++frame) {
    driver.step();
    cast = cast || hero().playerState == PlayerState::skill;
  }
  EXPECT_FALSE(cast);
  EXPECT_TRUE(driver.waitUntil([&] { return hero().playerState == PlayerState::skill; }, 5));
  // The wait above stops as soon as the cast is seen, so this tests the ward at the moment of the
  // cast.
  EXPECT_FALSE(boss.untouchable());
}

TEST_F(Bosses, HrimgarsBeamCrossesTheArenaFromEitherEndAndFadesWithHim) {
  // The boss stands 9 to the left of the hero, then 9 to the right, with a new summoning for each
  // side.
  for (const float side : {-1.f, 1.f}) {
    auto& boss = summon<Boss2Control>("Boss2");
    boss.object().setPosition({hero().object().position().x + 9 * side, EnemyBase::groundLine, 0});
    boss.OnIdle();
    hero()._hp = 1000;
    boss.CallBullet2();
    driver.wait(0.3f);
    EXPECT_LT(hero()._hp, 1000);
    kill(boss);
    driver.wait(1);
    // The beam may outlive him by a second at most.
    EXPECT_TRUE(active<BulletBoss2Control>().empty());
  }
}

// A hero who fights a boss at his feet used to stand behind where the skulls and the beam start, and out of
// reach of the summoning: those spells passed him by, and how often the boss drew them decided the fight.
TEST_F(Bosses, HisSpellsReachAHeroAtHisFeet) {
  struct Case {
    const char* boss;
    int skill;
    float strikesAt;  ///< Seconds into the skill: the first skull, the roar, the beam.
  };
  for (const Case& c : {Case{"Boss1", 3, 0.8f}, {"Boss1", 4, 0.75f}, {"Boss2", 4, 3.2f}}) {
    SCOPED_TRACE(std::string(c.boss) + " skill " + std::to_string(c.skill));
    auto& boss = summon<WalkingBoss>(c.boss);
    constexpr float atHisFeet = 0.8f;
    boss.object().setPosition({hero().object().position().x + atHisFeet, EnemyBase::groundLine, 0});
    boss.currentAttack = c.skill;
    boss.CallAttack();
    // Health is reset 0.1 seconds before the strike is due and checked 0.4 seconds later. For a
    // strike at 0.8 the window runs from 0.7 to 1.1, so earlier harm does not count.
    driver.wait(c.strikesAt - 0.1f);
    hero()._hp = 1000;
    driver.wait(0.4f);
    EXPECT_LT(hero()._hp, 1000);
    kill(boss);
    driver.wait(1);
  }
}

TEST_F(Bosses, ARockHangsFallsAndStuns) {
  auto& boss = summon<Boss2Control>("Boss2", 4);
  boss.CreateRock();
  // The boss is removed at once, which shows that the rock hangs and falls without him.
  boss.Des();
  RockControl& rock = *active<RockControl>().at(0);
  // A boss of level 4 must give a rock of level 12.
  EXPECT_EQ(rock.level, 12);
  // Moves the rock sideways until it is straight above the hero, keeping its height, so that the
  // fall has to hit him.
  rock.object().move({hero().object().position().x - rock.object().position().x, 0, 0});
  driver.wait(1.4f);
  EXPECT_FLOAT_EQ(rock.object().position().y, 5.4f);
  ASSERT_TRUE(driver.waitUntil([&] { return !rock.running(); }));
  EXPECT_EQ(hero().anim->current(), "Stun");

  // The manager's own routine has to set the same rock object going again, which is why the old
  // reference is watched.
  manager().startRoutine(manager().CreateRock({3, 0, 0}));
  EXPECT_TRUE(driver.waitUntil([&] { return rock.running(); }));
  EXPECT_TRUE(driver.waitUntil([&] { return !rock.running(); }));
}

TEST_F(Bosses, VaelithLetsGoWhenSheDiesAndFliesAgainInHerNextLife) {
  auto& boss = summon<Boss3Control>("Boss3");
  ASSERT_TRUE(waitForClip(boss, "Skill5"));
  driver.wait(1);
  // While she carries him, the hero is attached to another object; her death has to free him and
  // return him to idle.
  EXPECT_NE(hero().object().parent(), nullptr);
  kill(boss);
  EXPECT_TRUE(driver.waitUntil([] { return hero().playerState == PlayerState::idle; }, 2));
  ASSERT_TRUE(driver.waitUntil([&] { return !boss.running(); }));

  // The second summoning hands out the same object, so whatever the first life changed, such as
  // her height and her trigger collider, must have been put back.
  EXPECT_EQ(&summon<Boss3Control>("Boss3"), &boss);
  EXPECT_EQ(boss.object().position().y, Boss3Control::flyingHeight);
  EXPECT_TRUE(boss.col->isTrigger);
}

TEST_F(Bosses, AHeroWhoDiesInHerClawsFallsToTheGround) {
  auto& boss = summon<Boss3Control>("Boss3");
  ASSERT_TRUE(waitForClip(boss, "Skill5"));
  // One point of health makes the next wound fatal while he is still held, so the fall starts from
  // her claws.
  hero()._hp = 1;
  driver.wait(3.5f);
  EXPECT_EQ(hero().playerState, PlayerState::die);
  EXPECT_NEAR(hero().object().position().y, EnemyBase::groundLine, 0.1f);
}

TEST_F(Bosses, ADiveThatMeetsNothingEnds) {
  auto& boss = summon<Boss3Control>("Boss3");
  ASSERT_TRUE(driver.waitUntil([&] { return boss.moveSkill3; }, 120));
  // Turned straight up, the dive reaches neither the hero nor the ground, and must end by itself
  // within six seconds.
  boss.directionSkill3 = {0, 1, 0};
  EXPECT_TRUE(waitForClip(boss, "Idle", 6));
  EXPECT_EQ(boss.object().position().y, Boss3Control::flyingHeight);
}

TEST_F(Bosses, VaelithRainsFifteenShotsAtHalfHealthAndComesBack) {
  auto& boss = summon<Boss3Control>("Boss3");
  boss.hp = boss.OriHp / 2;
  boss.OutAttack();
  ASSERT_TRUE(waitForClip(boss, "Skill6", 3));
  int hits = 0;
  for (int frame = 0; frame < 11 * engine::Time::stepsPerSecond; ++frame) {
    // Refilled before each step, so a step with harm counts as one hit. Two shots landing in the
    // same step would count once, so fifteen hits need fifteen separate steps.
    hero()._hp = 1000;
    driver.step();
    hits += hero()._hp < 1000;
  }
  EXPECT_EQ(hits, 15);
  EXPECT_NEAR(boss.object().position().y, EnemyBase::groundLine, 0.01f);
}

// Blows are held back while the hero is ahead and out of reach; a hero behind, and the other skills, are
// struck at wherever he is.
TEST_F(Bosses, MorvhalTestsTheReachOnlyOfABlowAtAHeroAhead) {
  auto& boss = summon<Boss1Control>("Boss1");
  struct Case {
    int skill;
    float fromHero;  ///< Positive with the hero on his left.
    bool facesLeft;
    const char* clip;
    bool stillAttacks;  ///< The wait that was over still counts.
  };
  // The reach is set to 3 below. Skill 1 at distance 8 with the hero ahead only runs on and keeps
  // its turn; at distance 2 it strikes. With the hero behind, 8 away, skills 1 and 2 strike all
  // the same. Skills 3 and 4 start at 8 without any test of reach.
  for (const Case& c : {Case{1, 8, true, "Run", true},
                        {2, 8, true, "Run", true},
                        {1, 2, true, "Skill1", false},
                        {2, 8, false, "Skill2", false},
                        {1, -8, true, "Skill1", false},
                        {3, 8, true, "Skill3", true},
                        {4, -8, false, "Skill4", true}}) {
    SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.fromHero));
    boss.object().setPosition({hero().object().position().x + c.fromHero, EnemyBase::groundLine, 0});
    // A rotation of 0 faces left and 180 faces right.
    boss.object().setRotation({0, c.facesLeft ? 0.f : 180.f, 0});
    boss.distanceAttack = 3;
    boss.currentAttack = c.skill;
    // Set again for each case, because a blow that is struck clears it.
    boss.isAttack = true;
    boss.CallAttack();
    EXPECT_EQ(boss.animator->current(), c.clip);
    EXPECT_EQ(boss.isAttack, c.stillAttacks);
  }
}

TEST_F(Bosses, MorvhalRetreatsAfterHisSpellsAndStaysInTheRing) {
  auto& boss = summon<Boss1Control>("Boss1");
  const float left = boss.LimitPosition[0];
  // Draws the next attack the given number of times and returns the different numbers that came
  // up. Both are put back in place before each draw, so no draw depends on where the last one sent
  // them.
  const auto drawAfterSkills = [&](int times) {
    std::set<int> drawn;
    for (int i = 0; i < times; ++i) {
      // With the hero on his right at the left end of the ring, any retreat would leave it.
      boss.object().setPosition({left + 0.5f, EnemyBase::groundLine, 0});
      hero().object().setPosition({left + 2, hero().object().position().y, 0});
      boss.OutAttack();
      drawn.insert(boss.currentAttack);
      // Attacks 3 and above must always come with a retreat; for 1 and 2 it is left open, and only
      // its target is checked.
      if (boss.currentAttack > 2) {
        EXPECT_EQ(boss.enemyState, EnemyBase::EnemyState::moveback);
      }
      if (boss.enemyState == EnemyBase::EnemyState::moveback) {
        EXPECT_EQ(boss.posMoveBack, left);
      }
    }
    return drawn;
  };
  EXPECT_EQ(drawAfterSkills(200), (std::set<int>{1, 2, 3, 4}));
  boss.hp = boss.OriHp / 2;
  // The first draw at half health must be 5. After that it is one of the five that may come up.
  EXPECT_EQ(drawAfterSkills(1), std::set<int>{5});
  EXPECT_EQ(drawAfterSkills(200), (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(Bosses, HrimgarLeapsToTheEndBehindHimAndChargesBack) {
  auto& boss = summon<Boss2Control>("Boss2");
  // When he faces left, the end behind him is the right one, index 1. The leap goes there and the
  // charge goes to index 1 - 1 = 0; facing right, it is the reverse.
  for (const auto& [facesLeft, behind] : {std::pair{true, 1}, {false, 0}}) {
    boss.object().setRotation({0, facesLeft ? 0.f : 180.f, 0});
    boss.OnSkill3();
    EXPECT_EQ(boss.PosTarget, boss.LimitPosition[behind]);
    EXPECT_EQ(boss.distanceMoveSkill, std::abs(boss.object().position().x - boss.PosTarget));
    boss.OutSkill3();
    EXPECT_EQ(boss.animator->current(), "Skill5");
    EXPECT_EQ(boss.PosTarget, boss.LimitPosition[1 - behind]);
  }
}

TEST_F(Bosses, VaelithFliesToTheHerosEndOfTheRingBeforeSheAttacksFromAfar) {
  auto& boss = summon<Boss3Control>("Boss3");
  // Skill 2 is tried with the hero 1 inside the left end, skill 3 with him 1 inside the right end,
  // and she starts from the opposite end each time.
  for (const auto& [skill, heroEnd] : {std::pair{2, 0}, {3, 1}}) {
    const float heroX = boss.LimitPosition[heroEnd] + (heroEnd == 0 ? 1.f : -1.f);
    hero().object().setPosition({heroX, hero().object().position().y, 0});
    boss.object().setPosition({boss.LimitPosition[1 - heroEnd], Boss3Control::flyingHeight, 0});
    boss.indexSkill = skill;
    // The last call of a round leaves her on her way again, so the flag is cleared before the next
    // round.
    boss.nocheck = false;
    // No step runs between the three calls, so she has not moved: the second attacks from the far
    // end only because the first chose the flight, and the third has to choose it again.
    boss.CallAttack();
    EXPECT_EQ(boss.enemyState, EnemyBase::EnemyState::run);
    EXPECT_EQ(boss.target, boss.LimitPosition[heroEnd]);
    // Where she arrives, she attacks however far he is; after that, the distance counts again.
    boss.CallAttack();
    EXPECT_EQ(boss.animator->current(), "Skill" + std::to_string(skill));
    boss.CallAttack();
    EXPECT_EQ(boss.enemyState, EnemyBase::EnemyState::run);
  }
}

TEST_F(Bosses, VaelithAimsASwoopOnlyFromAfarAndWithinHerSpan) {
  auto& boss = summon<Boss3Control>("Boss3");
  // Lies outside the span of aimed angles, so an angle that was left alone can be told from one
  // that was set.
  constexpr float unaimed = 200;
  struct Case {
    float fromHero;
    float low, high;  ///< Of the muzzle's angle.
  };
  // At distance 2 the angle stays at 200. At 5 it falls inside the span, between 211 and 239, and
  // at 14 it is held at the limit of 210. The angle is local, so both sides expect the same
  // numbers.
  for (const Case& c :
       {Case{2, unaimed, unaimed}, {-2, unaimed, unaimed}, {5, 211, 239}, {-5, 211, 239}, {14, 210, 210}}) {
    SCOPED_TRACE(c.fromHero);
    boss.posAttack->setLocalRotation({0, 0, unaimed});
    boss.object().setPosition({hero().object().position().x + c.fromHero, Boss3Control::flyingHeight, 0});
    boss.indexSkill = 1;
    boss.CallAttack();
    EXPECT_EQ(boss.animator->current(), "Skill1");
    EXPECT_GE(boss.posAttack->localRotation().z, c.low);
    EXPECT_LE(boss.posAttack->localRotation().z, c.high);
    // The fan's middle shot goes down towards him.
    if (c.low != unaimed) {
      // Checks the direction in the world: with her on his right, the shot must go left, and the
      // other way round.
      EXPECT_EQ(boss.posAttack->right().x<0, c.fromHero> 0);
    }
    EXPECT_LT(boss.posAttack->right().y, 0);
  }
}

TEST_F(Bosses, VaelithCarriesTheHeroForTwoSecondsFromAnyDepth) {
  auto& boss = summon<Boss3Control>("Boss3");
  engine::Object& grip = *boss.object().findChild("Grip");
  for (const float depth : {2.f, 4.f}) {
    SCOPED_TRACE(depth);
    boss.object().setPosition({boss.object().position().x, Boss3Control::flyingHeight - depth, 0});
    // Starts the carrying directly, without the dive that would lead to it, so the depth is
    // exactly the one set above.
    boss.AttackPlayerSkill3(grip);
    int steps = 0;
    for (; boss.moveskill5 && steps < 400; ++steps) driver.step();
    // The climb takes two seconds whether it covers 2 or 4, so its speed has to follow from the
    // depth.
    EXPECT_NEAR(static_cast<float>(steps) / engine::Time::stepsPerSecond, 2, 0.05f);
    EXPECT_EQ(boss.object().position().y, Boss3Control::flyingHeight);
    EXPECT_EQ(boss.enemyState, EnemyBase::EnemyState::idle);
    EXPECT_NE(hero().object().parent(), &grip);
  }
}

// Unlike Morvhal's shots, these three outlive her and end by themselves within four seconds.
TEST_F(Bosses, VaelithsFanFliesOnAfterHerDeath) {
  auto& boss = summon<Boss3Control>("Boss3");
  boss.CallBullet();
  kill(boss);
  driver.step();
  EXPECT_EQ(active<BulletBoss3Control>().size(), 3);
  EXPECT_TRUE(driver.waitUntil([&] { return active<BulletBoss3Control>().empty(); }, 4));
}

// The first two bosses always show a plain number; the third, the style of the hero's blow.
TEST_F(Bosses, ShowACriticalHitInTheirOwnStyle) {
  for (const auto& [name, style] :
       {std::pair{"Boss1", "TextHpnormal"}, {"Boss2", "TextHpnormal"}, {"Boss3", "TextHpCrits"}}) {
    SCOPED_TRACE(name);
    auto& boss = summon<Boss>(name);
    // Numbers already in the air are remembered, so that only those raised by this hit are
    // compared.
    const std::vector<battle::hpControl*> before = active<battle::hpControl>();
    boss.hit(100, hero().object().position(), true);
    std::set<std::string> shown;
    for (const battle::hpControl* number : active<battle::hpControl>()) {
      if (std::ranges::find(before, number) == before.end()) shown.insert(number->object().name);
    }
    EXPECT_EQ(shown, std::set<std::string>{style});
    kill(boss);
    EXPECT_TRUE(driver.waitUntil([&] { return !boss.object().active(); }));
  }
}

// A boss level and the exact set of skill clips that its fights have to show between them.
struct Fight {
  const char* map;
  std::set<std::string> skills;
};

// Each boss's own level is played to the win, with a hero who cannot fall, a clock that does not run out, and
// no resistance on the way there.
TEST(BossFights, EndInAWinAndShowEverySkill) {
  const std::set<std::string> five{"Skill1", "Skill2", "Skill3", "Skill4", "Skill5"};
  const auto with = [&](std::set<std::string> more) {
    more.insert(five.begin(), five.end());
    return more;
  };
  for (const Fight& fight : {Fight{"mapnormal10", with({"Skill6", "Skill7"})},
                             {"mapnormal20", five},
                             {"mapnormal30", with({"Skill6"})}}) {
    // Seeds 1 to 3 are always played; 4 to 12 only while the clips seen differ from the expected
    // set.
    std::set<std::string> seen;
    // Skills are drawn at random, so a rare one may take a few more fights to turn up.
    for (std::uint64_t seed = 1; seed <= 3 || (seed <= 12 && seen != fight.skills); ++seed) {
      SCOPED_TRACE(std::string(fight.map) + ", seed " + std::to_string(seed));
      playtest::Driver driver({.seed = seed});
      playtest::prepareVeteran(driver, 1);
      playtest::enterLevel(driver, *core::parseLevel(fight.map));
      // Looked up after the level is entered and again for each seed, since each round builds a
      // new driver and battle.
      battle::PlayerControl& hero = *battle::PlayerControl::Instance;
      battle::WaveManager& waves = *battle::WaveManager::Instance;
      // Passed to the fighter as its stop condition, but it also steers the fight: each call
      // refills the hero and the clock, fells the first enemy listed if it is no boss, and
      // otherwise notes the boss's clip. It asks whether the battle is over only when the list is
      // empty.
      const auto watch = [&] {
        constexpr float blowsToKillABoss = 90;
        hero.hp = hero._hp = 1e8f;
        waves.timeCountDown = 100;
        if (waves.ListEBase.empty()) return playtest::battleIsOver();
        EnemyBase* boss = waves.ListEBase[0];
        if (!dynamic_cast<Boss*>(boss)) {
          waves.ListEBase[0]->die();
          return false;
        }
        // Damage follows the boss's full health, so fights take a similar number of blows: with
        // 9000 health, each does 100.
        hero.OriDamage = boss->OriHp / blowsToKillABoss;
        const float height = boss->object().position().y;
        // Down on one frame in 30 and up on the others, so that the key is pressed anew while the
        // boss is above the ground.
        driver.key(engine::Key::up, height > 0 && hero.time().frame % 30 == 0);
        const std::string_view clip = boss->animator->current();
        if (clip.starts_with("Skill")) seen.emplace(clip);
        // This player never dodges, so on every other seed Vaelith's dives are made to miss.
        if (clip == "Skill3" && seed % 2 == 0) hero.object().setLayer("dash");
        return false;
      };
      // In short bouts, because a blow that staggers him makes him forget a key that is held.
      playtest::Fighter fighter(driver, playtest::Fighter::Hands::keys);
      for (int bout = 0; bout < 300 && !playtest::battleIsOver(); ++bout) {
        fighter.fightUntil(watch, 1);
        driver.step();
      }
      EXPECT_EQ(core::GameStatesControl::Instance->gameState, core::GameState::win);
      EXPECT_EQ(driver.errors(), 0);
    }
    // The sets must be equal, so a skill clip that was not expected fails the test just as a
    // missing one does.
    EXPECT_EQ(seen, fight.skills) << fight.map;
  }
}

}  // namespace
}  // namespace enemies
