#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace engine {

/// A shape that meets others as the layer of its object allows: a box, or a circle when it has a radius.
/// It follows its object's transform. A trigger only reports overlaps, and needs no body. A solid one stops
/// the `Rigidbody` on the same object, or without one is a wall or a floor.
class Collider final : public Component {
 public:
  static void describe(Type<Collider>& type);

  Vec2 size{1};
  float radius = 0;
  Vec2 offset{0};
  bool isTrigger = false;
  /// Two solids slide on each other with the geometric mean of theirs.
  float friction = 0;

  /// Upright, in the world.
  Rect bounds() const;

 private:
  void onEnable() override;
  void onDisable() override;
};

/// Moves its object by velocity and gravity. Deactivating it brings it to rest.
class Rigidbody final : public Component {
 public:
  static void describe(Type<Rigidbody>& type);

  /// Units a second.
  Vec2 velocity{0};
  bool useGravity = true;
  float gravityScale = 1;
  /// Held in place: only code moves it.
  bool isKinematic = false;
  /// The share of its speed that it loses in a second, roughly.
  float drag = 0;
  /// Degrees a second, counter-clockwise. Contacts never turn a body.
  float angularVelocity = 0;
  float angularDrag = 0;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
