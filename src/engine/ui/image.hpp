#pragma once

#include "engine/content/read.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

/// A sprite that fills its object's box: nine-sliced if the art is, otherwise as large as fits in its own
/// shape. An object without a size takes the sprite's.
class Image final : public SpriteGraphic {
 public:
  /// The way that a fill grows; `clockwise` starts at the top.
  enum class FillMode { right, up, clockwise, counterclockwise };
  friend EnumNames enumNames(FillMode) { return {"right", "up", "clockwise", "counterclockwise"}; }
  /// How a sprite that is not sliced meets a box of another shape.
  enum class Fit { inside, stretch, cover };
  friend EnumNames enumNames(Fit) { return {"inside", "stretch", "cover"}; }

  static void describe(Type<Image>& type);
  void draw(Painter& painter, Brush brush) const override;

  /// Gives the object the size of the sprite's box.
  void setNativeSize();

  /// The share that is shown, from 0 to 1.
  float fill = 1;
  FillMode fillMode = FillMode::right;
  Fit fit = Fit::inside;

 private:
  void onLoad() override;
  Rect area() const;
  void drawSector(Painter& painter, const Brush& brush, float from, float to) const;
};

}  // namespace engine
