#pragma once

#include <vector>

#include "battle/hero/hero.hpp"
#include "core/behaviour.hpp"

namespace battle {

/// The falling swords. Its clip drops them, and each leaves a blast that does the damage.
class Skill1RenderControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<Skill1RenderControl>& type);

  /// The sword of that index strikes the ground.
  void CallGround(int index);
  void DeActive();

 private:
  std::vector<engine::Ref<engine::Object>> ListSword;
};

/// The travelling slash, which knocks down every enemy that it passes through.
class Skill3RenderControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<Skill3RenderControl>& type);

  /// Sets off from `trs`, the way that it faces.
  void Init(const engine::Object& trs);
  void Deactive();

 private:
  void onUpdate() override;
  void onTriggerEnter(const engine::Contact& contact) override;

  float speed = 0;
  float d = 0;                                         ///< Its damage, fixed as it sets off,
  PlayerControl::Blow blow = PlayerControl::Blow::S3;  ///< and the blow that it was weighed for.
};

}  // namespace battle
