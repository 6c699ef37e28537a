#pragma once

#include <string>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace battle {

/// Old Wick with his speech bubble, as both tutorials show him.
class Guide final : public core::Behaviour {
 public:
  static void describe(engine::Type<Guide>& type);

  /// Writes a line into the bubble, makes the bubble as tall as that needs, and moves his lips.
  void say(std::string_view line);
  /// Goes to the other half of the screen if that place, in pixels from the left, is in his own.
  void makeWayFor(float x);

 private:
  engine::Ref<engine::Text> words_;
  engine::Ref<engine::Object> bubble_;
  engine::Ref<engine::Animator> face_, bubbleMotion_;
  float padding_ = 0;  ///< The bubble's height without its words.
  float leeway_ = 0;   ///< The share of the screen's width, each side of the middle, that is in nobody's way.
};

}  // namespace battle
