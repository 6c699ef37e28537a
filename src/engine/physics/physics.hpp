#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"

namespace engine {

struct RayHit {
  Collider* collider;
  Vec2 point;
  float distance;
};

/// Moves the bodies, finds what touches, and tells the components after everything has moved.
/// It works in the plane: depth plays no part.
class Physics {
 public:
  explicit Physics(const Layers& layers);
  ~Physics();

  void step(float seconds);

  /// The enabled colliders, triggers included, on the layers of the mask.
  std::vector<Collider*> overlapBox(Rect box, LayerMask mask = Layers::all) const;
  std::vector<Collider*> overlapCircle(Vec2 center, float radius, LayerMask mask = Layers::all) const;
  std::optional<RayHit> rayCast(Vec2 from, Vec2 direction, float distance,
                                LayerMask mask = Layers::all) const;
  /// The collider nearest the camera at a point; null if there is none.
  Collider* colliderAt(Vec2 point) const;
  /// Tells the object of that collider that it was clicked.
  void click(Vec2 point);

 private:
  friend class Collider;
  friend class Rigidbody;
  struct State;

  void add(Collider& collider);
  void remove(const Collider& collider);
  void add(Rigidbody& body);
  void remove(const Rigidbody& body);
  void deliverContacts();
  static void tell(const Collider& self, Collider& other, bool trigger, bool began);

  std::unique_ptr<State> state_;
};

}  // namespace engine
