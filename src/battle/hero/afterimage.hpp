#pragma once

#include <string_view>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
}

namespace battle {

/// One fading afterimage of the hero.
class ClonePlayerControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<ClonePlayerControl>& type);

  /// Takes the pose that a clip has at a share of its length, and starts to fade.
  void Init(std::string_view anim, float time);
  void DeActive();

 private:
  void onUpdate() override;

  engine::Ref<engine::Animator> _ani;
  engine::Ref<engine::Object> HeadPos;
  engine::Ref<engine::Object> head;  ///< Its copy of the helmet.
};

}  // namespace battle
