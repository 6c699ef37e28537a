/*
 * Splits an attack between physics and hand movement: AddForceAttack throws the body upwards and
 * picks a sideways speed, and DoUpdate applies that speed frame by frame. The sideways part needs
 * both the attack state and isMove, so EndAttack, a hit or death can stop it without touching the
 * state.
 */
#include "enemies/movers/leaper.hpp"

#include "engine/physics/collider.hpp"

namespace enemies {

REGISTER_COMPONENT(E4Control);

namespace {

constexpr HitSpark spark = HitSpark::at(-0.28f, 0.68f);
constexpr WalkerTraits hornedToad{.eliteReach = 2,
                                  .toKnockDown = Yields::unlessElite,
                                  .toStagger = Yields::unlessElite,
                                  .swordSpark = spark,
                                  .heavySpark = spark,
                                  .twoDeaths = false,
                                  .staggersAtRest = false};
/// An elite's reach on its first approach.
constexpr float firstEliteReach = 1.5f;
constexpr float takeOffSpeed = 12;

}  // namespace

E4Control::E4Control() : Walker(hornedToad) {}

void E4Control::describe(engine::Type<E4Control>& type) {
  type.extends<Walker>()
      .field("EffPos", &E4Control::EffPos)
      .method("AddForceAttack", &E4Control::AddForceAttack)
      .method("CallEffAttack", &E4Control::CallEffAttack)
      .method("EndAttack", &E4Control::EndAttack);
}

void E4Control::Init(float Pos, int l) {
  Walker::Init(Pos, l);
  // The factor is 1.5 / 2 = 0.75, which turns a reach doubled by eliteReach into 1.5 times the
  // plain one.
  if (isBoss) distanceAttack *= firstEliteReach / hornedToad.eliteReach;
  isMove = false;
  speedAttack = 0;
}

void E4Control::DoUpdate() {
  Walker::DoUpdate();
  if (enemyState == EnemyState::attack && isMove) advance(speedAttack);
}

void E4Control::AddForceAttack() {
  rbody->velocity = {0, takeOffSpeed};
  isMove = true;
  // Taken once at take-off, so a hero who moves later is not followed. A hero 4 away gives a speed
  // of 4, and one 0.3 away gives the minimum of 1.
  speedAttack = std::max(distanceToHero(), 1.f);
}

void E4Control::CallEffAttack() {
  showEffect("EffSkillE4", EffPos->position()).setLocalScale(object().localScale());
}

void E4Control::OutAttack() {
  rbody->velocity = {0, 0};
  Walker::OutAttack();
}

void E4Control::hit(float value, engine::Vec3 PosAttack, bool isCreat) {
  // Without this, a hit that leaves the state at attack would let the leap travel on.
  isMove = false;
  Walker::hit(value, PosAttack, isCreat);
}

void E4Control::hit(float value, bool isFall, bool isCreat) {
  isMove = false;
  Walker::hit(value, isFall, isCreat);
}

void E4Control::onDeath() {
  Walker::onDeath();
  isMove = false;
  rbody->velocity = {0, 0};
}

}  // namespace enemies
