/*
 * Flies an enemy through a cycle of cruising, hovering and one dive that ends in its own death.
 * `cruise` decides when to stop, `Idle` schedules `CallAnimAttack`, and that either fixes the
 * target and starts the dive or goes back to cruising. Reaching the target, touching the hero and
 * running out of health all end in `die`, which leads through `onDeath` to `Des1`.
 */
#include "enemies/movers/diver.hpp"

#include "battle/hero/hero.hpp"
#include "engine/physics/physics.hpp"

namespace enemies {

using battle::PlayerControl;
using engine::Vec3;

REGISTER_COMPONENT(E5Control);

namespace {

constexpr float cruisingHeight = 2;
/// It aims this far above the hero's feet.
constexpr float aimHeight = 0.7f;

}  // namespace

void E5Control::describe(engine::Type<E5Control>& type) {
  type.extends<EnemyBase>()
      .field("DelayAttack", &E5Control::DelayAttack)
      .field("MinDistanceAttack", &E5Control::MinDistanceAttack)
      .field("MaxDistanceCallAttack", &E5Control::MaxDistanceCallAttack)
      .field("speed", &E5Control::speed)
      .field("_box", &E5Control::_box)
      .method("CallAnimAttack", &E5Control::CallAnimAttack);
}

void E5Control::Init(float Pos, int l) {
  EnemyBase::Init(Pos, l);
  // The base has just put it on the ground line, so the height is set afterwards.
  object().setPosition({Pos, cruisingHeight, 0});
}

void E5Control::DoUpdate() {
  if (enemyState == EnemyState::run) {
    cruise();
  } else if (enemyState == EnemyState::attack) {
    dive();
  }
}

void E5Control::cruise() {
  // Inside `MinDistanceAttack` it neither turns nor aims, but flies on past the hero until it has
  // room again.
  if (distanceToHero() >= MinDistanceAttack) {
    // The turn takes a frame. Flying on at once would bring it back inside the distance, and it would cross
    // over a hero who stands still for ever.
    if (!heroInFront()) return faceHero();
    if (distanceToHero() < MaxDistanceCallAttack) return Idle();
  }
  advance(speed / 2);
}

void E5Control::Idle() {
  if (dead()) return;
  enter(EnemyState::idle, "Idle");
  // Nothing moves it in the `idle` state, so it hangs in place until this call comes.
  invoke("CallAnimAttack", DelayAttack);
}

void E5Control::CallAnimAttack() {
  if (dead()) return;
  const bool facesLeft = object().right().x > 0;
  // The hero may have passed underneath during the hover. Going back to `run` lets `cruise` turn
  // it round and aim afresh.
  if (facesLeft != (fromHero() >= 0)) return OnRun();
  enter(EnemyState::attack, "Skill1");
  const Vec3 hero = PlayerControl::Instance->object().position();
  // Taken once, so a hero who moves on can get out of the way. Keeping its own z holds the dive at
  // the same depth.
  TargetPos = {hero.x, hero.y + aimHeight, object().position().z};
}

void E5Control::dive() {
  const float step = speed * time().delta;
  const Vec3 position = engine::moveTowards(object().position(), TargetPos, step);
  object().setPosition(position);

  const auto box = engine::Rect::around({position.x, position.y + _box->offset.y}, _box->size);
  // At speed 10 and a frame of 0.02 seconds the step is 0.2, so it bursts once less than 0.2 is
  // left.
  bool bursts = engine::length(TargetPos - position) < step;
  for (const engine::Collider* touched :
       world().physics().overlapBox(box, world().content().layers().mask({"player"}))) {
    // Other objects may share the hero's layer, and only the one tagged as him is hurt.
    if (touched->object().tag != "Player") continue;
    touched->object().get<PlayerControl>().hit(damage);
    bursts = true;
  }
  // Waits until the loop is done, since `die` sends the object back to the pool. A burst counts
  // and pays like any other kill.
  if (bursts) die();
}

void E5Control::hit(float value, Vec3 PosAttack, bool isCreat) {
  // The base returns without a word for a dead enemy, so without this check `afterHit` would still
  // show a spark.
  if (dead()) return;
  EnemyBase::hit(value, PosAttack, isCreat);
  afterHit();
}

void E5Control::hit(float value, bool isFall, bool isCreat) {
  if (dead()) return;
  EnemyBase::hit(value, isFall, isCreat);
  afterHit();
}

void E5Control::afterHit() {
  showSpark(HitSpark::at(0, 0.4f));
  if (hp <= 0) die();
}

void E5Control::onDeath() {
  cancelInvoke();
  Des1();
}

void E5Control::Des1() {
  // Keeps the burst from showing again for an object that has already gone back to the pool.
  if (!object().activeInScene()) return;
  showEffect("EffDesE5", object().position());
  Des();
}

}  // namespace enemies
