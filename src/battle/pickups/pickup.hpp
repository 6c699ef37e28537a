#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Rigidbody;
}

namespace battle {

/// Something that an enemy drops: it falls, lands, and only then can be picked up.
class Pickup : public core::Behaviour {
 public:
  static void describe(engine::Type<Pickup>& type);

 protected:
  void launch(engine::Vec3 position, engine::Vec2 velocity);
  /// Goes back to its pool, leaving its parting effect behind.
  void vanish();

 private:
  void onCollisionEnter(const engine::Contact& contact) override;

  engine::Ref<engine::Rigidbody> rbody;
  engine::Ref<engine::Collider> b;
  std::string effect;  ///< What the pool "effect" shows when it is picked up.
};

}  // namespace battle
