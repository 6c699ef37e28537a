#pragma once

#include <cstdint>

namespace engine {

/// The one clock of the game: 60 fixed steps a second.
struct Time {
  static constexpr int stepsPerSecond = 60;
  /// The unscaled length of a step.
  static constexpr float step = 1.f / stepsPerSecond;
  /// How near a time must be to count as reached, so that 60 steps make a second despite rounding.
  static constexpr float tolerance = 1e-4f;

  double unscaledNow() const { return static_cast<double>(frame) / stepsPerSecond; }
  double sinceSceneLoad() const { return now - sceneStart; }

  /// How fast game time runs from the next step on. Every scene starts at 1.
  float scale = 1;
  /// Game time that this step covers.
  float delta = step;
  /// Game time since the start, in seconds.
  double now = 0;
  double sceneStart = 0;
  std::int64_t frame = 0;
};

}  // namespace engine
