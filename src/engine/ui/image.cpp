/*
 * Draws a sprite fitted into its object's box, whole or in part, for pictures, bars and round
 * gauges. A partial fill is made by cutting the sprite with half planes: the sides of a rectangle
 * for bars, and one or two sectors for the round modes.
 */
#include "engine/ui/image.hpp"

#include "engine/content/type.hpp"
#include "engine/render/atlas.hpp"

namespace engine {

REGISTER_COMPONENT(Image);

void Image::describe(Type<Image>& type) {
  type.extends<SpriteGraphic>()
      .field("fill", &Image::fill)
      .field("fillMode", &Image::fillMode)
      .field("fit", &Image::fit);
}

void Image::onLoad() {
  // A zero size means "not set" only where the anchors have no extent; with stretched anchors it
  // can be a valid layout.
  if (object().size() == Vec2{0} && object().anchors().size() == Vec2{0}) setNativeSize();
}

void Image::setNativeSize() {
  if (sprite) object().setSize(sprite->box.size());
}

// Needs a sprite, which `draw` has checked. A 100 by 50 sprite in a 200 by 200 box becomes 200 by
// 100 with `inside`, and 400 by 200 when it covers the box.
Rect Image::area() const {
  const Rect box = object().box();
  if (sprite->sliced() || fit == Fit::stretch) return box;
  const Vec2 ratio = box.size() / sprite->box.size();
  const float scale = fit == Fit::inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::around(box.center(), sprite->box.size() * scale);
}

void Image::draw(Painter& painter, Brush brush) const {
  // Written this way round so that a fill that is not a number draws nothing either.
  if (!sprite || !(fill > 0)) return;
  brush = spriteBrush(brush);
  const Rect whole = area();
  if (fill >= 1) return painter.sprite(*sprite, whole, brush);
  if (fillMode == FillMode::clockwise || fillMode == FillMode::counterclockwise) {
    // A sector is convex only up to half a turn.
    drawSector(painter, brush, 0, std::min(fill, 0.5f));
    if (fill > 0.5f) drawSector(painter, brush, 0.5f, fill);
    return;
  }
  Rect filled{whole.min, whole.at(fillMode == FillMode::right ? Vec2{fill, 1} : Vec2{1, fill})};
  const auto cuts = sidesOf(filled);
  // A sliced bar keeps its rounded end for as long as there is room for it.
  const Vec2 smallest = whole.min + sprite->slice.min + sprite->slice.max;
  // With borders of 10 and 10 on a bar 100 wide, a fill of 0.5 draws it 50 wide with both ends. At
  // 0.1 it is drawn 20 wide and cut at 10. A plain sprite keeps its full size and is only cut.
  painter.sprite(*sprite, sprite->sliced() ? filled.including(smallest).within(whole) : whole, brush, cuts);
}

void Image::drawSector(Painter& painter, const Brush& brush, float from, float to) const {
  const float way = fillMode == FillMode::clockwise ? -1 : 1;
  const Rect whole = area();
  // Angles start at the top. Clockwise from 0 to 0.25, the normals point to 0 and 90 degrees,
  // right and up, which leaves the top right quarter.
  const std::array<HalfPlane, 2> cuts{{{whole.center(), direction(90 + way * (from * 360 + 90))},
                                       {whole.center(), direction(90 + way * (to * 360 - 90))}}};
  painter.sprite(*sprite, whole, brush, cuts);
}

}  // namespace engine
