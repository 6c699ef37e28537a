#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// An orthographic view of the world, centred on its object.
class Camera final : public Component {
 public:
  static void describe(Type<Camera>& type);

  /// Half the height of the view, in world units.
  float size = 5;
  Color background = Color::black();

  /// The part of the world that is on the screen.
  Rect view() const;
  float pixelsPerUnit() const;
  /// Screen points are pixels from the bottom left.
  Vec2 screenToWorld(Vec2 pixel) const;
  Vec2 worldToScreen(Vec2 point) const { return matrix().project(point); }
  Matrix matrix() const;

 private:
  void onEnable() override;
};

}  // namespace engine
