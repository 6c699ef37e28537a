/*
 * Lets the base class handle a blow, then adds a spark and checks `hp`, so that either kind of hit
 * ends in `die` once the health is used up. No blow staggers or moves it here.
 */
#include "enemies/walkers/dummy.hpp"

#include "enemies/walkers/walker_kinds.hpp"
#include "engine/animation/animator.hpp"

namespace enemies {

REGISTER_COMPONENT(DummyControl);

void DummyControl::describe(engine::Type<DummyControl>& type) {
  type.extends<EnemyBase>().method("CreateEffDes", &DummyControl::CreateEffDes);
}

void DummyControl::hit(float value, engine::Vec3 PosAttack, bool isCreat) {
  if (dead()) return;
  EnemyBase::hit(value, PosAttack, isCreat);
  showSpark(traits::lowLeft);
  if (hp <= 0) die();
}

void DummyControl::hit(float value, bool isFall, bool isCreat) {
  if (dead()) return;
  EnemyBase::hit(value, isFall, isCreat);
  showSpark(traits::low);
  if (hp <= 0) die();
}

// Not in `onDeath`: a dummy that is only cleared away stays standing.
void DummyControl::die() {
  // Calls from outside `hit` need this check too, or "Die" would start over on a body already
  // down.
  if (dead()) return;
  EnemyBase::die();
  animator->play("Die");
}

void DummyControl::CreateEffDes() { showEffect("EffDesDum", object().position() + engine::Vec3{0, 1, 0}); }

}  // namespace enemies
