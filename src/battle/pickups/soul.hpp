#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace battle {

/// The soul of a slain enemy, which rises and then flies into the hero: "soul" of the pool "effect".
class soulControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<soulControl>& type);

  /// Starts where that object stands.
  void Init(const engine::Object& trs);

 private:
  void onUpdate() override;
  void onTriggerEnter(const engine::Contact& contact) override;
  void ChangeMove() { movetoPlayer = true; }
  void Des();

  float speed = 0;
  engine::Ref<engine::ParticleSystem> pa;  ///< The trail.
  engine::Ref<engine::Animator> anim;
  bool movetoPlayer = false;
};

}  // namespace battle
