#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/input/input.hpp"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace platform {

/// Turns SDL's keys, mouse, touches and text into the engine's events.
class InputTranslator {
 public:
  /// A window's size in the units of SDL's events, and in pixels: they differ on high-density displays.
  struct Surface {
    engine::Vec2 points, pixels;
  };

  void translate(const SDL_Event& event, const Surface& surface, engine::Input& input);
  /// Lets go of every key and finger, whose real release will go to another window.
  void releaseAll(engine::Input& input);

 private:
  using Phase = engine::PointerEvent::Phase;

  void key(const SDL_KeyboardEvent& event, engine::Input& input);
  void touch(const SDL_TouchFingerEvent& event, Phase phase, engine::Vec2 pixels, engine::Input& input);
  void pointer(int finger, Phase phase, engine::Vec2 position, engine::Input& input);

  std::set<engine::Key> heldKeys_;
  std::map<int, engine::Vec2> heldPointers_;
  std::map<std::int64_t, int> fingers_;  ///< SDL's ids are large and never come back; ours count from 0.
  engine::Vec2 mouse_{0};
};

}  // namespace platform
