#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace battle {

/// The cooldown that lies over a skill's or the dash's button. It only shows the time: the hero keeps his
/// own.
class GrayUISkillControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<GrayUISkillControl>& type);

  /// Shows a cooldown of that many seconds.
  void CallActive(float value);

 private:
  void onUpdate() override;

  engine::Ref<engine::Image> _bar;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Object> ready_;  ///< A flash that is switched on when the time is up.
  float OriCount = 0;                  ///< The whole cooldown,
  float CurrentCount = 0;              ///< and what is left of it.
  bool isCountDown = false;
  double endsAt_ = 0;  ///< The game time at which it is up, as the hero's own timer has it.
};

}  // namespace battle
