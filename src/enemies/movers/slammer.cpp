/*
 * Runs a cycle of approach, wait, slam and climb. CallRun rolls a reach and flies at the hero,
 * OutRun hands over to Idle once he is within it, and OutIdle starts the slam when isAttack is
 * set. AddForceSkill then drops the body, the ground contact sets off the blast, OutForce sends it
 * up again, and OutAttack picks the next wait or run. DoUpdate moves it according to enemyState
 * and isComback.
 */
#include "enemies/movers/slammer.hpp"

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "core/numbers.hpp"
#include "engine/physics/physics.hpp"

namespace enemies {

using engine::Vec3;

REGISTER_COMPONENT(E12Control);

namespace {

constexpr float hoverHeight = 1.45f;
constexpr float dropSpeed = 15, climbSpeed = 7;
constexpr float blastHeight = 0.2f, blastRadius = 1.5f;
constexpr std::string_view healRoutine = "HpBonusValue";
constexpr float healShare = 0.0625f, healInterval = 0.5f;

}  // namespace

void E12Control::describe(engine::Type<E12Control>& type) {
  type.extends<EnemyBase>()
      .field("speed", &E12Control::speed)
      .field("ClampDistanceAttack", &E12Control::ClampDistanceAttack)
      .field("ClampTimeAttack", &E12Control::ClampTimeAttack)
      .field("EffFire", &E12Control::EffFire)
      .method("OutRun", &E12Control::OutRun)
      .method("OutIdle", &E12Control::OutIdle)
      .method("OutAttack", &E12Control::OutAttack)
      .method("AddForceSkill", &E12Control::AddForceSkill)
      .method("OutForce", &E12Control::OutForce)
      .method("StartBuffHp", &E12Control::StartBuffHp)
      .method("StopBuffHp", &E12Control::StopBuffHp);
}

void E12Control::Init(float Pos, int l) {
  EnemyBase::Init(Pos, l);
  distanceAttack = roll(ClampDistanceAttack);
  object().setPosition({Pos, hoverHeight, 0});
  isComback = false;
  hover();
}

// Without gravity and speed the body keeps its height, so both are reset together. This also puts
// out the fire that Idle lit.
void E12Control::hover() {
  rbody->useGravity = false;
  rbody->velocity = {0, 0};
  EffFire->setActive(false);
}

void E12Control::DoUpdate() {
  if (enemyState == EnemyState::run) {
    advance(speed);
  } else if (enemyState == EnemyState::attack && isComback) {
    // No height is tested: the climb lasts until OutAttack clears isComback, so the time since
    // OutForce sets how high it ends. At 7 a second, 0.2 s lifts it by 1.4.
    object().move({0, climbSpeed * time().delta, 0});
  }
}

// Taking position

void E12Control::CallRun() {
  if (dead()) return;
  enter(EnemyState::run, "Run");
  distanceAttack = roll(ClampDistanceAttack);
  faceHero();
}

void E12Control::OutRun() {
  faceHero();
  if (distanceToHero() <= distanceAttack) Idle();
}

void E12Control::Idle() {
  if (dead()) return;
  faceHero();
  enter(EnemyState::idle, "Idle");
  waitForAttack(ClampTimeAttack);
  EffFire->setActive(true);
}

void E12Control::OutIdle() {
  if (isAttack) CallAttack();
}

// The slam

void E12Control::CallAttack() {
  if (dead()) return;
  // Spent here, so that a later OutIdle attacks only once it has been set again.
  isAttack = false;
  enter(EnemyState::attack, "Skill1");
}

void E12Control::AddForceSkill() {
  rbody->useGravity = true;
  rbody->velocity = {0, -dropSpeed};
}

void E12Control::onCollisionEnter(const engine::Contact& contact) {
  if (dead() || contact.other.tag != "ground") return;
  const Vec3 centre = object().position() + Vec3{0, blastHeight, 0};
  showEffect("EffSkillE12", centre);
  const engine::LayerMask heroLayers = world().content().layers().mask({"player", "dash", "skill"});
  for (const engine::Collider* caught : world().physics().overlapCircle(centre, blastRadius, heroLayers)) {
    // The mask admits three layers, so the tag still has to pick out the hero among what the
    // circle catches.
    if (caught->object().tag != "Player") continue;
    caught->object().get<battle::PlayerControl>().hit(damage, true, object().position());
  }
}

void E12Control::OutForce() {
  hover();
  isComback = true;
}

void E12Control::OutAttack() {
  if (dead()) return;
  isComback = false;
  // The reach tested is the one rolled for the last approach; CallRun rolls a new one.
  heroInFront() && distanceToHero() <= distanceAttack ? Idle() : CallRun();
}

// Health

void E12Control::StartBuffHp() { startRoutine(healRoutine, HpBonusValue()); }

void E12Control::StopBuffHp() { stopRoutine(healRoutine); }

engine::Routine E12Control::HpBonusValue() {
  for (;;) {
    // A sixteenth of full health: an OriHp of 160 gives 10 each time, and the cap below turns 155
    // into 160 rather than 165. The loop has no end of its own and runs until the routine is
    // stopped by name.
    const float heal = core::roundEven(OriHp * healShare);
    hp = std::min(OriHp, hp + heal);
    battle::GameManager::Instance->CreateTextBonusHp(heal, PosHp->position());
    co_await engine::seconds(healInterval);
  }
}

void E12Control::takeHit(float value) {
  if (dead()) return;
  constexpr float blocked = -1;
  // In the attack state the incoming value is replaced by -1, and pastShield is not called.
  takeDamage(enemyState == EnemyState::attack ? blocked : pastShield(value), false);
  if (enemyState != EnemyState::spawn) flash();
  showSpark(HitSpark::at(0, 0.9f));
  if (hp <= 0) die();
}

void E12Control::onDeath() {
  showEffect("EffDesE2", object().position() + Vec3{0, 1, 0});
  // The healing routine does not look at dead(), so left running it could raise hp again.
  StopBuffHp();
  cancelInvoke();
  Des();
}

}  // namespace enemies
