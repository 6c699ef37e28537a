#pragma once

#include "engine/render/painter.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A component with a say in the picture. Neither function may change anything.
class Visual : public Component {
 public:
  /// Changes how this object and all under it are drawn. Here the brush's matrix takes the world to pixels.
  virtual void shade(Brush& /*brush*/) const {}
  /// Draws this object, in its own space.
  virtual void draw(Painter& /*painter*/, Brush /*brush*/) const {}
};

/// A visual that draws something of its own, in a colour.
class Graphic : public Visual {
 public:
  static void describe(Type<Graphic>& type);

  Color color;
  /// Adds light rather than covering.
  bool additive = false;

 protected:
  Brush tinted(Brush brush) const {
    brush.light = brush.light * color;
    brush.additive = brush.additive || additive;
    return brush;
  }
};

}  // namespace engine
