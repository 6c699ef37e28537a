/*
 * Carries a drop through its two phases: solid and falling, then at rest as a trigger.
 */
#include "battle/pickups/pickup.hpp"

#include "engine/physics/collider.hpp"

namespace battle {

void Pickup::describe(engine::Type<Pickup>& type) {
  type.field("rbody", &Pickup::rbody).field("b", &Pickup::b).field("effect", &Pickup::effect);
}

// Undoes what landing did, since an object from the pool may have landed in an earlier use.
void Pickup::launch(engine::Vec3 position, engine::Vec2 velocity) {
  object().setPosition(position);
  object().setLayer("gold1");
  b->isTrigger = false;
  rbody->isKinematic = false;
  rbody->velocity = velocity;
}

void Pickup::onCollisionEnter(const engine::Contact& contact) {
  if (contact.other.tag != "ground") return;
  object().setLayer("gold");
  b->isTrigger = true;
  // A trigger no longer rests on the ground, so without this the drop would sink through it.
  rbody->isKinematic = true;
  rbody->velocity = {};
}

void Pickup::vanish() {
  world().pool("effect").spawn(effect, object().position());
  engine::Pool::despawn(object());
}

}  // namespace battle
