#pragma once

#include "core/behaviour.hpp"

namespace engine {
class ParticleSystem;
}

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
  void onTriggerStay(const engine::Contact& contact) override { onTriggerEnter(contact); }
  void ChangeMove() { movetoPlayer = true; }
  void Des();

  float speed = 0;
  engine::Ref<engine::ParticleSystem> pa;
  bool movetoPlayer = false;
  bool absorbed_ = false;
};

}  // namespace battle
