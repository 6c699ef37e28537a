/*
 * Plays the hero through keys, hits and auto-play and checks his states, animation clips, place
 * and damage. The fixture puts him on an empty field, and tests add motionless enemies whose lost
 * health measures his blows. Clips are recorded frame by frame, so a test can demand the exact
 * sequence of a jump or an attack chain. Later tests cover the win pose, power-ups, reuse from the
 * pool and the menu. The last one leaves the fixture and compares two separate runs, one with a
 * shaking camera and one without.
 */
#include <gmock/gmock.h>

#include "battle/hero/combo_counter.hpp"
#include "battle/hero/hero_pool.hpp"
#include "battle/hero/swordsman.hpp"
#include "battle/hud/battle_display.hpp"
#include "core/tuning.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "equipment/gear/gear.hpp"
#include "menus/level_start/power_ups.hpp"
#include "support/battle.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::GameState;
using enemies::EnemyBase;
using engine::Key;
using testing::ElementsAre;
using State = PlayerControl::PlayerState;

class Hero : public support::BattleTest {
 protected:
  /// On an empty field, with every skill, and with no critical strikes to blur the numbers.
  void enter() {
    // The field comes first, because the lines below write to the hero who stands on it.
    enterEmptyField();
    hero().unlockSk1 = hero().unlockSk2 = hero().unlockSk3 = true;
    hero().PerScreat = -100;
  }

  /// An enemy that stays where it is put and takes every hit in full.
  EnemyBase& target(float ahead, float y = EnemyBase::groundLine) {
    // The distance is counted from where the hero stands at the moment of the call, not from the
    // field's middle.
    EnemyBase& enemy = playtest::spawnEnemy(driver, "E10", x() + ahead);
    enemy.object().setPosition({x() + ahead, y, 0});
    // A kinematic body is not moved by gravity or blows, so an enemy can hang in the air.
    // Disabling the enemy keeps it from acting on its own.
    enemy.rbody->isKinematic = true;
    enemy.setEnabled(false);
    // Both values are set, since lost is their difference and has to start at 0.
    enemy.hp = enemy.OriHp = 100000;
    enemy.shield = 0;
    return enemy;
  }

  /// The clips that he goes through in that many frames.
  std::vector<std::string> clipsOver(int frames) {
    std::vector<std::string> seen;
    for (; frames > 0; --frames) {
      driver.step();
      // A clip is noted when it differs from the last one, so a list holds the changes. A clip
      // that starts again directly after itself shows once.
      if (seen.empty() || seen.back() != clip()) seen.emplace_back(clip());
    }
    return seen;
  }

  bool reaches(State wanted) {
    // Gives up after three seconds and returns false, so the caller must check the result.
    return driver.waitUntil([&] { return hero().playerState == wanted; }, 3);
  }

  static float lost(const EnemyBase& enemy) { return enemy.OriHp - enemy.hp; }
  static float x() { return hero().object().position().x; }
  static float y() { return hero().object().position().y; }
  static std::string_view clip() { return hero().anim->current(); }
  static HitTextControl& combo() { return *InitUIPlayerControl::Instance->hitTextControl; }
  // Sets the state directly, without going through the pause popup or a won battle.
  static void setState(GameState next) { core::GameStatesControl::Instance->gameState = next; }
};

TEST_F(Hero, RunsAndTurnsButNeverLeavesTheView) {
  enter();
  driver.key(Key::left, true);
  driver.wait(2);
  EXPECT_EQ(hero().playerState, State::run);
  // His own right side points to the left of the world, which is how turning around shows.
  EXPECT_LT(hero().object().right().x, 0);
  EXPECT_NEAR(engine::figureBounds(hero().anim->object()).min.x, driver.world().camera->view().min.x, 0.01f)
      << "his sword touches the side of the view";
  driver.key(Key::left, false);
  driver.step(2);
  EXPECT_EQ(clip(), "Idle");
}

TEST_F(Hero, AJumpRisesFallsAndLands) {
  enter();
  driver.key(Key::up, true);
  // The key stays down for all 80 frames, and the list still ends in Idle, so a held key does not
  // start a second jump.
  EXPECT_THAT(clipsOver(80), ElementsAre("Idle_Jump", "Jump_Fall", "Fall_Loop", "Fall_Idle", "Idle"));
  EXPECT_NEAR(y(), EnemyBase::groundLine, 0.02f);
}

TEST_F(Hero, TheFirstBlowLandsWithinSevenFramesOnAllInReachAndHealsOnce) {
  enter();
  // The enemies are one step ahead, at the far end of his reach, and behind him, so one blow tests
  // both its range and its direction.
  const EnemyBase &near = target(1), &far = target(3), &behind = target(-1.5f);
  hero().rtValue.Healing = 5;
  hero()._hp = 100;
  driver.key(Key::space, true);
  // Press and release fall in the same frame, and the blow must come all the same.
  driver.key(Key::space, false);
  driver.step(7);
  EXPECT_EQ(lost(near), hero().OriDamage);
  driver.wait(1);
  // A second has gone by, and the near enemy has still lost one blow's worth: a blow strikes an
  // enemy once.
  EXPECT_EQ(lost(near), hero().OriDamage);
  EXPECT_EQ(lost(far), hero().OriDamage);
  EXPECT_EQ(lost(behind), 0);
  // The combo counts enemies struck, here two. Healing counts the blow, so 100 becomes 105 and not
  // 110.
  EXPECT_EQ(combo().count, 2);
  EXPECT_EQ(hero()._hp, 105);
}

TEST_F(Hero, AHeldAttackRunsThroughTheChainAndARestStartsItAgain) {
  enter();
  driver.key(Key::space, true);
  EXPECT_THAT(clipsOver(80), ElementsAre("Attack1", "Attack2", "Attack3", "Attack4", "Attack1"));
  driver.key(Key::space, false);
  // The rest is what makes the next press begin at Attack1 and not further along the chain.
  driver.wait(1);
  driver.press(Key::space);
  EXPECT_EQ(clip(), "Attack1");
}

TEST_F(Hero, AHeldAttackGoesOnOnceAHitIsOverAndAReleasedOneDoesNot) {
  // The same hit is played with the key still down and with the key let go, so the key alone
  // decides what follows.
  for (const bool held : {true, false}) {
    enter();
    driver.key(Key::space, true);
    driver.step(3);
    if (!held) driver.key(Key::space, false);
    hero().hit(10, true, {x() + 1, 0, 0});
    ASSERT_EQ(hero().playerState, State::hit);
    ASSERT_TRUE(driver.waitUntil([&] { return hero().playerState != State::hit; }, 3));
    EXPECT_EQ(hero().playerState, held ? State::attack : State::idle) << (held ? "held" : "released");
    driver.key(Key::space, false);
  }
}

TEST_F(Hero, TheAirChainReachesAFlierAndSlamsDown) {
  enter();
  // The flier hangs two units up, out of the ground chain's way, so he has to jump first.
  const EnemyBase& flier = target(2, 2);
  driver.press(Key::up);
  driver.step(10);
  driver.key(Key::space, true);
  EXPECT_THAT(clipsOver(14), ElementsAre("JumpAttack1"));
  EXPECT_GT(lost(flier), 0);
  // The key is still held. The second air attack brings him down, so 35 frames after the press he
  // must be at the ground.
  driver.step(21);
  EXPECT_EQ(clip(), "JumpAttack2");
  EXPECT_NEAR(y(), EnemyBase::groundLine, 0.02f);
}

TEST_F(Hero, ADashPassesThroughEnemiesAndWaitsForItsCooldown) {
  enter();
  const EnemyBase& enemy = target(2);
  driver.press(Key::z);
  // He must be on the dash layer straight after the press, since that layer is what lets him
  // through enemies.
  EXPECT_EQ(hero().object().layer, driver.world().content().layers().index("dash"));
  ASSERT_TRUE(reaches(State::idle));
  EXPECT_GT(x(), enemy.object().position().x + 1);
  driver.press(Key::z);
  // The second press came within the cooldown and must not count as a dash.
  EXPECT_EQ(hero().countDash, 1);
  driver.wait(hero().timeDashCooldown);
  driver.press(Key::z);
  driver.key(Key::space, true);
  // An attack out of a dash takes the place of Attack1, so the chain goes on with Attack2.
  EXPECT_THAT(clipsOver(25), ElementsAre("DashAttack", "Attack2"));
  EXPECT_EQ(hero().countDash, 2);
}

TEST_F(Hero, EachKindOfBlowIsCriticalAsOftenAsTheChanceSaysInEveryFight) {
  enter();
  hero().PerScreat = 24;  // One strike in four: a whole percent from 0 to 24.
  for (int round = 0; round < 50; ++round) {
    int slams = 0, cuts = 0;
    for (int slam = 0; slam < 4; ++slam) {
      // MathfDameS2 and MathfDameA1 choose the kind of blow that the following rolls belong to, so
      // they must come before them. Each kind has to keep its own share.
      hero().MathfDameS2();
      slams += hero().rollCritical();
      hero().MathfDameA1();
      for (int cut = 0; cut < 3; ++cut) cuts += hero().rollCritical();
    }
    // Four slams hold one critical strike, and their twelve cuts three, however the two were mixed.
    ASSERT_EQ(slams, 1) << round;
    ASSERT_EQ(cuts, 3) << round;
  }
}

TEST_F(Hero, BonusesOfSkillsCombosAndGearAddUp) {
  settings().set(keys::attack1value, 10.f);
  enter();
  hero().OriDamage = 100;
  hero().rtValue = {.DamageCritD = 300, .DamageAfterSkill = 20, .DamageCombo = 2};
  driver.press(Key::c);
  driver.wait(1.5f);
  // The enemy is placed after the skill is over, so what it loses comes from the one blow below.
  const EnemyBase& enemy = target(2);
  hero().currentComboDamage = 15;
  hero().PerScreat = 100;
  hero().CreateDamageSacle = 0.5f;
  driver.press(Key::space);
  driver.wait(0.5f);
  // The 160 is 100 raised by 10 percent from attack1value, 20 from DamageAfterSkill, and 15
  // doubled by DamageCombo. The critical factor comes on top of that sum.
  EXPECT_NEAR(lost(enemy), 160 * 2.5f + 3, 1);
  EXPECT_EQ(hero().currentComboDamage, 15);

  // Ten seconds end the combo and the bonus after a skill, so the next blow keeps just its 10
  // percent: 110.
  driver.wait(10);
  EXPECT_EQ(combo().count, 0);
  hero().MathfDameA1();
  EXPECT_FLOAT_EQ(hero().CurrentDame, 110);
}

TEST_F(Hero, EachSkillStrikesItsOwnGroundAndCoolsDown) {
  enter();
  hero().object().setPosition({0, y(), -1});
  driver.wait(2);
  hero().rtValue.CoolDown = 20;
  const struct {
    Key key;
    // A reference, because the press changes the time after this table is built. The cooldown
    // beside it is a copy.
    const double& readyAt;
    float cooldown;
    std::array<bool, 3> strikes;
  } skills[]{{Key::x, hero().TimeSkill1, hero().countDownSkill1, {true, true, true}},
             {Key::c, hero().TimeSkill2, hero().countDownSkill2, {true, true, false}},
             {Key::v, hero().TimeSkill3, hero().countDownSkill3, {false, true, true}}};
  // One enemy stands behind him, one ahead and one far ahead. Skill by skill, the table says which
  // of them must lose health.
  const std::array enemies{&target(-3), &target(3.5f), &target(7.5f)};
  for (const auto& skill : skills) {
    // Health is filled up again, so damage from the skill before is not counted.
    for (EnemyBase* enemy : enemies) enemy->hp = enemy->OriHp;
    driver.press(skill.key);
    // A CoolDown of 20 takes a fifth off the time, which leaves 0.8 of it.
    EXPECT_NEAR(skill.readyAt - driver.world().time().now, skill.cooldown * 0.8, 0.05);
    driver.wait(2);
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(lost(*enemies[i]) > 0, skill.strikes[i]) << i;
    // The skill is still cooling down, so the second press must leave him idle.
    driver.press(skill.key);
    EXPECT_EQ(hero().playerState, State::idle);
    EXPECT_EQ(driver.world().time().scale, 1);
  }
}

TEST_F(Hero, OnlyTheSmashIsCastInTheAirAndNoLockedSkillAtAll) {
  enter();
  hero().unlockSk3 = false;
  driver.press(Key::v);
  driver.press(Key::up);
  // Eight frames bring him off the ground. There x does nothing and leaves him jumping, while c
  // starts Skill2.
  driver.step(8);
  driver.press(Key::x);
  EXPECT_EQ(hero().playerState, State::jump);
  driver.press(Key::c);
  EXPECT_EQ(clip(), "Skill2");
}

TEST_F(Hero, HitsInterruptHimOrNotByTheirKind) {
  enter();
  // Without defence each hit costs its full 10, which the sum at the end relies on.
  hero().shield = 0;
  const float start = x();
  hero().hit(10);
  // With the flag false, a hit does not interrupt him, even when it is told where it came from.
  hero().hit(10, false, {start + 1, 0, 0});
  EXPECT_EQ(hero().playerState, State::idle);

  hero().hit(10, true, {start + 1, 0, 0});
  EXPECT_EQ(clip(), "BeHit");
  ASSERT_TRUE(reaches(State::idle));
  // The hit came from his right, so he must have been thrown to the left.
  EXPECT_LT(x(), start - 0.5f);

  // An interrupting hit without a place stuns him and does not throw him.
  hero().hit(10, true);
  EXPECT_EQ(clip(), "Stun");
  ASSERT_TRUE(reaches(State::idle));

  driver.press(Key::c);
  // Both interrupting kinds are tried during a skill. They cost health but must not break it off.
  hero().hit(10, true);
  hero().hit(10, true, {start, 0, 0});
  EXPECT_EQ(hero().playerState, State::skill);

  setState(GameState::pause);
  hero().hit(10);
  // Six hits of 10 came before the pause. The seventh, during it, must cost nothing.
  EXPECT_EQ(hero()._hp, hero().hp - 60);
  EXPECT_NEAR(hero().DamageTaken, hero().hp * 0.15f - 60, 0.01f);
}

TEST_F(Hero, AGrabHoldsHimThroughHitsAndLetsHimGoUpright) {
  enter();
  engine::Object& hand = driver.world().instantiate("wing/wing100");
  hand.setPosition({0, 1, 0});
  driver.press(Key::x);
  // The grab has to fall while the skill slows time, to show that it restores the normal speed.
  ASSERT_TRUE(driver.waitUntil([&] { return driver.world().time().scale < 1; }));
  hero().OnHitBoss3(hand);
  // The hand is tilted, so he would stay at 40 degrees after the release if his rotation were not
  // reset.
  hand.setRotation({0, 0, 40});
  hero().hit(10, true, {});
  driver.wait(1);
  EXPECT_EQ(driver.world().time().scale, 1);
  EXPECT_EQ(clip(), "Shackle");
  // He hangs at the height of the hand, in spite of the hit.
  EXPECT_NEAR(y(), 1, 0.01f);

  hero().OutHitBoss3();
  ASSERT_TRUE(reaches(State::idle));
  EXPECT_EQ(hero().object().parent(), nullptr);
  EXPECT_EQ(hero().object().localRotation(), engine::Vec3{0});
}

TEST_F(Hero, TheDeadAreNeitherHealedNorRaisedByAutoPlay) {
  enter();
  target(1);
  hero().rtValue.Healing = 50;
  driver.key(Key::space, true);
  // Seven frames are enough for the first blow to land, so its healing falls close to his death.
  driver.step(7);
  hero().AutoPlay = true;
  hero().hit(1e6f);
  driver.wait(3);
  EXPECT_EQ(state(), GameState::gameover);
  EXPECT_EQ(clip(), "Die");
  EXPECT_EQ(hero()._hp, 0);
}

TEST_F(Hero, NoStormOfKeysAndHitsLeavesHimStuck) {
  enter();
  makeHeroUnbeatable();
  hero().countDownSkill1 = hero().countDownSkill2 = hero().countDownSkill3 = 2;
  hero().timeDashCooldown = 0.3f;
  constexpr std::array controls{Key::left, Key::right, Key::up, Key::space, Key::z, Key::x, Key::c, Key::v};
  // A fixed seed gives the same storm on each run, so a failure can be repeated.
  engine::Random random(7);
  for (int storm = 0; storm < 150; ++storm) {
    for (int frame = 0; frame < 60; ++frame) {
      driver.key(random.pick(controls), random.range(0, 3) == 0);
      // Both interrupting hits are mixed in, the one that throws him and the one that stuns him,
      // so they can fall into any move.
      if (random.range(0, 90) == 0) hero().hit(1, true, {});
      if (random.range(0, 300) == 0) hero().hit(1, true);
      driver.step();
    }
    for (const Key key : controls) driver.key(key, false);
    // With the keys up, two seconds must be enough for whatever he was doing to end.
    driver.wait(2);
    ASSERT_EQ(clip(), "Idle") << storm;
    ASSERT_EQ(hero().playerState, State::idle) << storm;
    ASSERT_NEAR(y(), EnemyBase::groundLine, 0.02f) << storm;
    // A dash changes his layer and a skill the speed of time, so both are checked for something
    // left behind.
    ASSERT_EQ(hero().object().layer, driver.world().content().layers().index("player")) << storm;
    ASSERT_EQ(driver.world().time().scale, 1) << storm;
  }
}

class HeroAtAWin : public Hero, public testing::WithParamInterface<Key> {};

TEST_P(HeroAtAWin, PosesOnceOnTheGroundWhateverHeWasDoing) {
  enter();
  // The key is held to the end of the test, so it also must not draw him out of his pose.
  driver.key(GetParam(), true);
  driver.step(5);
  setState(GameState::win);
  // Time starts out slowed, and the pose has to end with it back at 1.
  driver.world().time().scale = 0.2f;
  ASSERT_TRUE(driver.waitUntil([] { return clip() == "Victory"; }, 6));
  const float posedAt = x();
  // Ten seconds of frames show one Victory followed by Idle, so the pose does not repeat by
  // itself.
  EXPECT_THAT(clipsOver(600), ElementsAre("Victory", "Idle"));
  EXPECT_NEAR(x(), posedAt, 0.01f);
  EXPECT_NEAR(y(), EnemyBase::groundLine, 0.02f);
  EXPECT_EQ(driver.world().time().scale, 1);

  const float gold = settings().get(keys::gold);
  hero().ChangePush();
  EXPECT_THAT(clipsOver(200), ElementsAre("Victory", "Idle"));
  // Posing again through ChangePush must not pay any gold.
  EXPECT_EQ(settings().get(keys::gold), gold);
}

// The empty first argument gives the instantiated tests no prefix.
INSTANTIATE_TEST_SUITE_P(, HeroAtAWin,
                         testing::Values(Key::down, Key::right, Key::up, Key::space, Key::z, Key::x));

TEST_F(Hero, AKeyReleasedDuringAPauseIsNotLeftHeld) {
  enter();
  driver.key(Key::space, true);
  driver.step(2);
  setState(GameState::pause);
  driver.key(Key::space, false);
  driver.step(2);
  setState(GameState::playing);
  // The attack already begun plays to its end, but no Attack2 follows, since the release counted
  // although the game was paused.
  EXPECT_THAT(clipsOver(60), ElementsAre("Attack1", "Idle"));
}

TEST_F(Hero, AutoPlayIgnoresThePlayerAndGoesForTheNearestEvenInTheAir) {
  enter();
  // With the skills locked he has just his dash and attacks, so the state checked below does not
  // depend on which skill he would choose.
  hero().unlockSk1 = hero().unlockSk2 = hero().unlockSk3 = false;
  hero().object().setPosition({0, y(), -1});
  EnemyBase &first = target(-7, 2), &second = target(7);
  // The list is replaced, so these two are the enemies he can choose from.
  waves().ListEBase = {first, second};
  hero().AutoPlay = true;
  // The player asks for a jump and then an attack. Finding him in a dash towards his target shows
  // that neither was obeyed.
  hero().OnJumpBt(false);
  driver.press(Key::space);
  EXPECT_EQ(hero().ETarget.get(), &first);
  EXPECT_EQ(hero().playerState, State::dash);
  EXPECT_TRUE(driver.waitUntil([&] { return lost(first) > 0; }));
  EXPECT_EQ(lost(second), 0);
}

TEST_F(Hero, ArmedPowerUpsAreSpentOnce) {
  playtest::enterLevel(driver, {});
  // The first entry has nothing armed and gives the values that the later ones are measured
  // against.
  const float attack = hero().OriDamage, defence = hero().shield, health = hero().hp;
  settings().set(keys::powerupAttack, 2);
  menus::PowerUpControl::powerUpAttack = true;
  menus::PowerUpControl::powerUpHealths = true;
  playtest::enterLevel(driver, {});
  EXPECT_FLOAT_EQ(hero().OriDamage, attack * 1.2f);
  EXPECT_FLOAT_EQ(hero().shield, defence);
  EXPECT_FLOAT_EQ(hero()._hp, health * 1.3f);
  playtest::enterLevel(driver, {});
  // The third entry has the plain attack again, so the second used the armed power-up up, and the
  // stock went from 2 to 1.
  EXPECT_FLOAT_EQ(hero().OriDamage, attack);
  EXPECT_EQ(settings().get(keys::powerupAttack), 1);

  hero().hit(50);
  hero().BootPowerup();
  // The result is one and a half times his full health, so the 50 lost just before make no
  // difference.
  EXPECT_FLOAT_EQ(hero()._hp, health * 1.5f);
}

TEST_F(Hero, AReusedHeroWearsOnlyHisNewLooks) {
  enter();
  PlayerControl& before = hero();
  before.changeKiem(5);
  // Des gives him back to the pool, so that the next request gets the same object, as the address
  // check confirms.
  before.Des();
  auto& again = PoolPlayer::Instance->CreatePlayer("Player100").get<PlayerControl>();
  again.Init(13, 2, 1, {0, -1.7f, -1}, false);
  EXPECT_EQ(&again, &before);
  // One child at each point means that the sword, head and wings of his earlier use are gone.
  for (const auto& point : {again.Sword, again.headPos, again.WingPos})
    EXPECT_EQ(point->children().size(), 1);
  EXPECT_EQ(again.wpon->name, "weapon13");

  again.wp = std::make_shared<equipment::GearBase>();
  again.wp->indexImage = 13;
  ASSERT_TRUE(reaches(State::idle));
  driver.press(Key::space);
  driver.step(5);
  // Weapon model 13 has the fourth slash look.
  EXPECT_TRUE(driver.world().find("Slash1-4"));
}

TEST_F(Hero, TheVipDecorationStaysOnTheGround) {
  enter();
  core::GameStatesControl::Instance->vipCur = core::VipInfo::load(driver.world().content(), 2);
  hero().createvorlan();
  driver.key(Key::right, true);
  driver.press(Key::up);
  driver.step(15);
  EXPECT_GT(y(), 0);
  EXPECT_NEAR(hero().vorlan->position().x, x(), 0.01f);
  // He is in the air here. The decoration follows him sideways but keeps to the ground's height.
  EXPECT_NEAR(hero().vorlan->position().y, EnemyBase::groundLine, 0.02f);
}

TEST_F(Hero, InTheMenuHeStaysInPlaceAndComesDownFromAJump) {
  playtest::enterMenu(driver);
  ASSERT_TRUE(reaches(State::idle));
  const engine::Vec3 place = hero().object().position();
  driver.press(Key::up);
  EXPECT_EQ(hero().playerState, State::jump);
  ASSERT_TRUE(reaches(State::idle));
  driver.press(Key::space);
  EXPECT_EQ(clip(), "Attack1");
  driver.wait(1);
  // An exact comparison: neither the jump nor the attack may shift him in the menu, however
  // little.
  EXPECT_EQ(hero().object().position(), place);
}

/// A hero on a field whose ends are the sides of the view. He runs into one side and is watched for two
/// seconds, in which he is lifted above the view's top, to fall back in.
struct AtTheEnd {
  std::vector<engine::Vec3> places;  ///< Where he stands, frame by frame.
  bool touchesTheSide = false;       ///< Before the watch, what is drawn of him met the view's side.
  float widestJolt = 0;              ///< The camera's furthest step from where it would stand.
};

/// At the left end (-1) or the right (+1), with the camera shaking all the while or not at all.
AtTheEnd watchAtTheEnd(int end, bool shaken) {
  // The driver is made here and not taken from a fixture, so each call starts afresh and two runs
  // can be compared frame by frame.
  playtest::Driver driver;
  playtest::prepareVeteran(driver, 1);
  playtest::enterLevel(driver, {});
  // No enemies may come, as they would push or hit him and make the runs differ.
  playtest::holdWaves();
  PlayerControl& hero = *PlayerControl::Instance;
  driver.waitUntil([&] { return hero.playerState == State::idle; });
  CameraControl& camera = *CameraControl::Instance;
  const engine::Vec3 rest = camera.object().position();
  // Equal limits hold the camera in place, which makes the sides of the view the ends of the
  // field.
  camera.minX = camera.MaxX = rest.x;
  driver.key(end < 0 ? Key::left : Key::right, true);

  AtTheEnd seen;
  const auto touching = [&] {
    const engine::Rect view = driver.world().camera->view(),
                       figure = engine::figureBounds(hero.anim->object());
    return std::abs(end < 0 ? figure.min.x - view.min.x : figure.max.x - view.max.x) < 0.01f;
  };
  // Measured before the shake starts, because a shaking camera moves the view's side as well.
  seen.touchesTheSide = driver.waitUntil(touching, 5);
  driver.wait(0.5f);
  // Two seconds of shaking cover the 120 frames that are watched.
  if (shaken) camera.Shake(2);
  for (int frame = 0; frame < 120; ++frame) {
    constexpr int lift = 40;
    // At frame 40 he is put 20 units higher, above the 10 that the view shows, and the frames left
    // record his fall.
    if (frame == lift) hero.object().setPosition(hero.object().position() + engine::Vec3{0, 20, 0});
    driver.step();
    seen.places.push_back(hero.object().position());
    seen.widestJolt = std::max(seen.widestJolt, engine::length(camera.object().position() - rest));
  }
  EXPECT_EQ(driver.errors(), 0);
  return seen;
}

TEST(HeroAtTheEndsOfAField, StandsWhereHeWouldHaveWithoutAShake) {
  for (const int end : {-1, 1}) {
    SCOPED_TRACE(end < 0 ? "left end" : "right end");
    const AtTheEnd calm = watchAtTheEnd(end, false), shaken = watchAtTheEnd(end, true);
    ASSERT_TRUE(calm.touchesTheSide);
    ASSERT_TRUE(shaken.touchesTheSide);
    // These two checks make the comparison mean something: the calm camera never moved, and the
    // shaken one really did.
    EXPECT_EQ(calm.widestJolt, 0);
    EXPECT_GT(shaken.widestJolt, 0.05f);
    float widest = 0;
    std::size_t at = 0;
    for (std::size_t frame = 0; frame < calm.places.size(); ++frame) {
      const engine::Vec3 apart = shaken.places[frame] - calm.places[frame];
      // The gap is the larger of the sideways and the vertical distance. The worst frame is kept
      // so that a failure can name it.
      if (const float gap = std::max(std::abs(apart.x), std::abs(apart.y)); gap > widest) {
        widest = gap;
        at = frame;
      }
    }
    EXPECT_LT(widest, 1e-4f) << "the shake moved him furthest on frame " << at;
  }
}

}  // namespace
}  // namespace battle
