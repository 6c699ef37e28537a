/*
 * Brings a boss on, keeps the shared health bar up to date, and settles what a hit does to a boss
 * on foot. The entrance freezes time and leaves the restart to the introduction. From then on
 * idling starts a wait, and for a walking boss `OutIdle` hands over to its own `CallAttack` once
 * `isAttack` is set.
 */
#include "enemies/bosses/boss.hpp"

#include "battle/battle_camera.hpp"
#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "enemies/bosses/boss_bar.hpp"

namespace enemies {

using battle::GameManager;

namespace {

constexpr HitSpark bossSpark{{-0.3f, 0.3f}, {1.6f, 2}};

BossHp& healthBar() { return GameManager::Instance->bosHp->get<BossHp>(); }

}  // namespace

// Every boss

void Boss::describe(engine::Type<Boss>& type) {
  type.extends<EnemyBase>()
      .field("speed", &Boss::speed)
      .field("LimitTimeAttack", &Boss::LimitTimeAttack)
      .field("name", &Boss::name_)
      .field("portrait", &Boss::portrait_)
      .field("introduction", &Boss::introduction_);
}

// Without its introduction, a boss would stop time for good.
void Boss::onLoad() { world().content().blueprint(introduction_); }

// `ScreenWidth` counts as negative here: at -9 with a margin of 2, `reach` is 7, so a camera that
// travels from -5 to 5 gives an arena from -12 to 12.
void Boss::makeEntrance(float margin, float height) {
  const battle::CameraControl& camera = *battle::CameraControl::Instance;
  const float reach = -GameManager::Instance->ScreenWidth - margin;
  LimitPosition = {camera.minX - reach, camera.MaxX + reach};
  object().setPosition({LimitPosition[1], height, 0});
  faceHero();
  healthBar().present(name_, portrait_);
  time().scale = 0;
  world().instantiate(introduction_, nullptr);
}

void Boss::Idle() {
  faceHero();
  enter(EnemyState::idle, "Idle");
  waitForAttack(LimitTimeAttack);
}

void Boss::playSkill(int number) { enter(EnemyState::attack, "Skill" + std::to_string(number)); }

// `DamageBoss` is a percentage: 25 makes the factor 1.25, and 0 leaves the blow as it is.
float Boss::bossBonus() { return 1 + battle::PlayerControl::Instance->rtValue.DamageBoss / 100; }

void Boss::showHealth() const { healthBar().Change(hp, OriHp); }

void Boss::setX(float x) {
  const engine::Vec3 place = object().position();
  object().setPosition({x, place.y, place.z});
}

// On foot

void WalkingBoss::describe(engine::Type<WalkingBoss>& type) {
  type.extends<Boss>()
      .field("limitSkill", &WalkingBoss::limitSkill)
      .field("LimitDistanceAttack", &WalkingBoss::LimitDistanceAttack)
      .field("PosAttack", &WalkingBoss::PosAttack)
      .method("OutIdle", &WalkingBoss::OutIdle);
}

void WalkingBoss::enterOnFoot(float margin) {
  distanceAttack = roll(LimitDistanceAttack);
  currentAttack = 1;
  makeEntrance(margin, groundLine);
}

void WalkingBoss::OnRun() {
  faceHero();
  enter(EnemyState::run, "Run");
}

void WalkingBoss::OutIdle() {
  if (isAttack) CallAttack();
}

// Both `hit` overloads end here and drop their other arguments. The check for `dead()` keeps a
// late hit from killing the boss twice. The bonus multiplies only what the shield let through.
void WalkingBoss::takeHit(float value) {
  if (dead()) return;
  if (guards()) {
    constexpr float blocked = -1;
    GameManager::Instance->CreateTextHp(*PosHp, blocked, false, false);
  } else {
    takeDamage(pastShield(value) * bossBonus(), false);
    showHealth();
    if (enemyState != EnemyState::spawn) flash();
  }
  showSpark(bossSpark);
  if (hp <= 0) die();
}

}  // namespace enemies
