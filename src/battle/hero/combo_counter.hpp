#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace battle {

/// The combo counter of the battle display, which raises the hero's critical chance as it grows.
class HitTextControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<HitTextControl>& type);

  void Hit(int hit);
  /// The combo is over.
  void EndHit();

  int bonus = 0;  ///< In percent.
  int count = 0;

 private:
  engine::Ref<engine::Text> textCrit;  ///< Shows the count.
  engine::Ref<engine::Text> textBonus;
  engine::Ref<engine::Animator> anim;
};

}  // namespace battle
