/*
 * Registers the walkers and holds the two that need code beyond their traits: one can attack again
 * instead of stepping back, the other throws minions from a routine that the end of an attack, an
 * interruption and death each stop.
 */
#include "enemies/walkers/walker_kinds.hpp"

namespace enemies {

REGISTER_COMPONENT(E1Control);
REGISTER_COMPONENT(E10Control);
REGISTER_COMPONENT(E10GiantControl);
REGISTER_COMPONENT(E11Control);
REGISTER_COMPONENT(E14Control);
REGISTER_COMPONENT(E15Control);
REGISTER_COMPONENT(E16Control);

void E11Control::reposition() { heroInFront() ? CallAttack() : CallRun(); }

void E16Control::describe(engine::Type<E16Control>& type) {
  type.extends<Walker>()
      .method("StartCallE", &E16Control::StartCallE)
      .method("StopCallE", &E16Control::StopCallE);
}

void E16Control::OutAttack() {
  StopCallE();
  Walker::OutAttack();
}

void E16Control::attackAfterWait() { random().range(0, 2) == 1 ? CallAttack2() : CallAttack1(); }

void E16Control::onDeath() {
  StopCallE();
  Walker::onDeath();
}

void E16Control::StartCallE() {
  // A second start replaces the running routine, so goblins don't come at double pace.
  StopCallE();
  startRoutine("CallE", CallE());
}

engine::Routine E16Control::CallE() {
  constexpr float interval = 0.2f;
  for (;;) {
    // The wait comes first, so a routine stopped within 0.2 seconds throws nothing.
    co_await engine::seconds(interval);
    throwMinion("E15", object().position());
  }
}

}  // namespace enemies
