/*
 * Moves a pooled soul in two phases: it climbs at a steady speed until the delayed ChangeMove
 * turns it, then it closes on the hero's centre. Touching the Player plays the absorption, and a
 * second later Des gives the object back to the pool.
 */
#include "battle/pickups/soul.hpp"

#include "battle/hero/hero.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/particle_system.hpp"

namespace battle {
namespace {

constexpr float shortestRise = 0.4f, longestRise = 0.7f;
constexpr float fadeTime = 1;

}  // namespace

REGISTER_COMPONENT(soulControl);

void soulControl::describe(engine::Type<soulControl>& type) {
  type.field("speed", &soulControl::speed)
      .field("pa", &soulControl::pa)
      .field("anim", &soulControl::anim)
      .method("ChangeMove", &soulControl::ChangeMove)
      .method("Des", &soulControl::Des);
}

void soulControl::Init(const engine::Object& trs) {
  object().setPosition(trs.position());
  movetoPlayer = false;
  pa->play();
  anim->play("Fly");
  // A pooled object can carry calls from its last use; a Des left over would despawn the soul in
  // mid-flight.
  cancelInvoke();
  invoke("ChangeMove", random().range(shortestRise, longestRise));
}

void soulControl::onUpdate() {
  const float reach = speed * time().delta;
  if (!movetoPlayer) {
    object().move({0, reach, 0});
  } else if (const PlayerControl* hero = PlayerControl::Instance) {
    object().setPosition(engine::moveTowards(object().position(), hero->center->position(), reach));
  }
}

void soulControl::onTriggerEnter(const engine::Contact& contact) {
  if (contact.other.tag != "Player") return;
  pa->stop();
  anim->play("Absorbed");
  invoke("Des", fadeTime);
}

void soulControl::Des() {
  // A second touch during the fade schedules Des again; that call does nothing once the object is
  // inactive.
  if (object().activeInScene()) engine::Pool::despawn(object());
}

}  // namespace battle
