/*
 * Runs a fight as a cycle of approach, attack and then rest or retreat, with `enemyState` as the
 * state that the steps share. `DoUpdate` only turns and moves the body; the next action is chosen
 * in the `Out` methods, which the clips call. A blow can break into the cycle through `interrupt`,
 * and `OutHit` leads back into it. Subclasses change the choices through the virtual hooks.
 */
#include "enemies/walkers/walker.hpp"

#include "battle/battle_camera.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"

namespace enemies {

using engine::Vec3;

namespace {

constexpr float staggerSpeed = 7;
/// How far past the camera's limits a retreat may lead.
constexpr float retreatMargin = 8.4f;

}  // namespace

void Walker::describe(engine::Type<Walker>& type) {
  type.extends<EnemyBase>()
      .field("speed", &Walker::speed)
      .field("ClampDistanceAttack", &Walker::ClampDistanceAttack)
      .field("ClampDistanceBack", &Walker::ClampDistanceBack)
      .field("ClampTimeAttack", &Walker::ClampTimeAttack)
      .method("OutRun", &Walker::OutRun)
      .method("OutAttack", &Walker::OutAttack)
      .method("OutIdle", &Walker::OutIdle)
      .method("OutHit", &Walker::OutHit);
}

void Walker::Init(float Pos, int l) {
  EnemyBase::Init(Pos, l);
  showSpawnEffect();
  drawReach();
}

void Walker::Init(Vec3 Pos, Vec3 Force, int l) {
  EnemyBase::Init(Pos, Force, l);
  distanceAttack = roll(ClampDistanceAttack);
}

// A roll of 1.5 gives a boss with an `eliteReach` of 2 a reach of 3, and any other walker 1.5.
void Walker::drawReach() { distanceAttack = roll(ClampDistanceAttack) * (isBoss ? traits_.eliteReach : 1); }

void Walker::DoUpdate() {
  if (enemyState == EnemyState::run) {
    advance(speed);
  } else if (enemyState == EnemyState::moveback) {
    faceHero();
    advance(-speed);
  }
}

// Actions --------------------------------------------------------------------------------------------------

void Walker::CallRun() {
  if (dead()) return;
  enter(EnemyState::run, "Run");
  drawReach();
  faceHero();
}

void Walker::strike(std::string_view clip) { heroInReach() ? beginAttack(clip) : CallRun(); }

void Walker::beginAttack(std::string_view clip) {
  if (dead()) return;
  // `OutIdle` and `recover` take a set flag as leave to attack, so it is cleared here, or one wait
  // would pay for several attacks.
  isAttack = false;
  enter(EnemyState::attack, clip);
}

void Walker::Idle() {
  if (dead()) return;
  if (traits_.turnsAtRest) faceHero();
  enter(EnemyState::idle, "Idle");
  waitForAttack(ClampTimeAttack);
}

void Walker::MoveBack() {
  if (dead()) return;
  distanceBack = roll(ClampDistanceBack);
  enemyState = EnemyState::moveback;
  // Played in reverse, "Run" still makes its `OutRun` calls, which is how the retreat finds its
  // end.
  animator->playBackwards("Run");
  faceHero();
}

// Calls from the clips -------------------------------------------------------------------------------------

void Walker::OutRun() {
  if (enemyState == EnemyState::run) {
    closeIn();
  } else if (enemyState == EnemyState::moveback && (distanceToHero() >= distanceBack || atEndOfField())) {
    // With a `restOdds` of 1 the draw is 0 or 1 and half the retreats end in a rest; with 2 it is
    // 0, 1 or 2 and two in three do.
    random().range(0, traits_.restOdds + 1) < traits_.restOdds ? Idle() : CallRun();
  }
}

void Walker::closeIn() {
  if (dead()) return;
  faceHero();
  if (heroInReach()) attackOnArrival();
}

bool Walker::atEndOfField() const {
  const battle::CameraControl& camera = *battle::CameraControl::Instance;
  const float x = object().position().x;
  // With a `MaxX` of 10 a retreat ends at 18.4, even if the hero has kept closer than
  // `distanceBack`.
  return x >= camera.MaxX + retreatMargin || x <= camera.minX - retreatMargin;
}

void Walker::OutAttack() {
  if (dead()) return;
  random().range(0, 3) == 0 ? reposition() : Idle();
}

void Walker::OutIdle() {
  if (isAttack) attackAfterWait();
}

void Walker::OutHit() {
  if (dead()) return;
  // Ends the slide that `interrupt` began.
  if (rbody) rbody->velocity = {0, 0};
  recover();
}

void Walker::recover() {
  if (isAttack) return attackAfterWait();
  heroInReach() ? Idle() : CallRun();
}

// Being hit ------------------------------------------------------------------------------------------------

void Walker::hit(float value, Vec3 PosAttack, bool isCreat) {
  if (dead()) return;
  EnemyBase::hit(value, PosAttack, isCreat);
  showSpark(traits_.swordSpark);
  if (hp <= 0) return die();
  // A walker that spawns, attacks or is already reeling takes the blow but keeps its clip.
  const bool open = (enemyState == EnemyState::idle && traits_.staggersAtRest) ||
                    enemyState == EnemyState::run || enemyState == EnemyState::moveback;
  if (open && yields(traits_.toStagger)) {
    // The push leads away from the blow: at x 5, struck from x 3, it is +7.
    interrupt(EnemyState::hit, "Behit", object().position().x >= PosAttack.x ? staggerSpeed : -staggerSpeed);
  }
}

void Walker::hit(float value, bool isFall, bool isCreat) {
  if (dead()) return;
  EnemyBase::hit(value, isFall, isCreat);
  showSpark(traits_.heavySpark);
  if (hp <= 0) return die();
  const bool open =
      enemyState != EnemyState::spawn && (enemyState != EnemyState::attack || traits_.fallsInAttack);
  if (isFall && open && yields(traits_.toKnockDown)) {
    interrupt(EnemyState::fall, "Knockdown", 0);
  }
}

void Walker::interrupt(EnemyState state, std::string_view clip, float push) {
  enter(state, clip);
  if (rbody) rbody->velocity = {push, 0};
  // Calls still pending from before the blow must not go off in mid-fall.
  cancelInvoke();
  onInterrupted();
}

void Walker::onDeath() {
  cancelInvoke();
  animator->play(!traits_.twoDeaths ? "Die" : random().range(0, 2) == 0 ? "Die0" : "Die1");
}

}  // namespace enemies
