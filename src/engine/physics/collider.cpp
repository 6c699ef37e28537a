/*
 * Lists the fields that content may set on colliders and rigid bodies, and ties both to the
 * world's physics. Enabling a component adds it there and disabling removes it, so physics refers
 * to it only in between.
 */
#include "engine/physics/collider.hpp"

#include "engine/content/type.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(Rigidbody);

void Collider::describe(Type<Collider>& type) {
  type.field("size", &Collider::size)
      .field("radius", &Collider::radius)
      .field("offset", &Collider::offset)
      .field("isTrigger", &Collider::isTrigger)
      .field("friction", &Collider::friction);
}

Rect Collider::bounds() const {
  const Matrix& matrix = object().matrix();
  if (radius <= 0) return matrix.project(Rect::around(offset, size));
  // A circle stays a circle under uneven scale and takes the longer axis: radius 1 with axes of
  // length 2 and 3 gives a square 6 wide.
  return Rect::around(matrix.project(offset),
                      Vec2{2 * radius * std::max(length(matrix.x), length(matrix.y))});
}

void Collider::onEnable() { world().physics().add(*this); }
void Collider::onDisable() { world().physics().remove(*this); }

// `velocity` isn't listed, so content that names it fails; code sets it.
void Rigidbody::describe(Type<Rigidbody>& type) {
  type.field("useGravity", &Rigidbody::useGravity)
      .field("gravityScale", &Rigidbody::gravityScale)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("drag", &Rigidbody::drag)
      .field("angularVelocity", &Rigidbody::angularVelocity)
      .field("angularDrag", &Rigidbody::angularDrag);
}

void Rigidbody::onEnable() { world().physics().add(*this); }

void Rigidbody::onDisable() {
  world().physics().remove(*this);
  velocity = {0, 0};
}

}  // namespace engine
