#pragma once

#include <map>

#include "engine/base/ref.hpp"
#include "engine/input/input.hpp"

namespace engine {

class Control;
class TextField;
class World;

/// Takes each step's touches and typing to the controls. A finger belongs to the control that it went down
/// on.
class Pointers {
 public:
  explicit Pointers(World& world) : world_(world) {}

  void dispatch();
  /// The topmost control at a point on the screen; null if there is none.
  Control* controlAt(Vec2 point) const;

  /// The field that gets the keys.
  Ref<TextField> focus;

 private:
  struct Hold {
    Ref<Control> control;
    Vec2 start;
  };

  void handle(const PointerEvent& event);
  void handle(const WheelEvent& event) const;
  void handle(const KeyEvent& event);
  void handle(const TextEvent& event) const;
  void press(int finger, Control& control, Vec2 point);
  void move(int finger, Vec2 point);
  void release(int finger, bool tapped);

  World& world_;
  std::map<int, Hold> holds_;
};

}  // namespace engine
