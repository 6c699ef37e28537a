#pragma once

#include <array>
#include <span>

#include "engine/base/math.hpp"

namespace engine {

class DrawList;
class GlyphCache;
struct AtlasPage;
struct Sprite;

/// The side of a line through `point` that `normal` points to.
struct HalfPlane {
  Vec2 point, normal;
};

/// How things are put on the screen; handed down the tree, and changed on the way.
struct Brush {
  Matrix matrix;                ///< From the space that is drawn in to pixels.
  Color light;                  ///< What white becomes; its alpha is the opacity.
  Color dark = Color::black();  ///< What black becomes.
  bool additive = false;
  Rect clip;  ///< In pixels.
  /// The pixels to one unit of text at rest. Glyphs are made for this size, however a clip scales them.
  float textScale = 1;
};

/// Turns sprites and glyphs into the polygons of a draw list.
class Painter {
 public:
  Painter(DrawList& list, GlyphCache& glyphs) : list_(list), glyphs_(glyphs) {}

  /// Lays the sprite's box on `area`, nine-sliced if the sprite is, and keeps what is inside all `cuts`.
  void sprite(const Sprite& sprite, Rect area, const Brush& brush, std::span<const HalfPlane> cuts = {});
  /// One textured rectangle; without a page, from the glyphs.
  void quad(const AtlasPage* page, Rect area, Rect uv, const Brush& brush,
            std::span<const HalfPlane> cuts = {});

  GlyphCache& glyphs() { return glyphs_; }

 private:
  DrawList& list_;
  GlyphCache& glyphs_;
};

/// The four sides of a rectangle.
inline std::array<HalfPlane, 4> sidesOf(Rect rect) {
  return {{{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}}};
}

}  // namespace engine
