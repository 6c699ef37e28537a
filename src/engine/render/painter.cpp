/*
 * Breaks a sprite into rectangles and turns each into a coloured polygon for the draw list. A
 * plain sprite gives one patch for its box or one for each part, a sliced one gives up to nine,
 * and each patch goes on to `quad`. There the caller's cuts apply in the space that is drawn in,
 * before projection, and the brush's clip applies in pixels, after it.
 */
#include "engine/render/painter.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

/// A convex polygon: a quad, plus at most one corner for each cut.
struct Polygon {
  std::span<Vertex> corners() { return {vertices.data(), count}; }

  // Walks the edges in order, keeps the corners on the inner side and adds one wherever an edge
  // crosses the line. If all corners are outside, the count ends at 0.
  void cut(const HalfPlane& plane) {
    const auto height = [&](const Vertex& v) {
      const Vec2 offset = v.position - plane.point;
      return offset.x * plane.normal.x + offset.y * plane.normal.y;
    };
    if (std::ranges::all_of(corners(), [&](const Vertex& v) { return height(v) >= 0; })) return;
    const Polygon whole = *this;
    count = 0;
    // An edge can add two corners, so the walk stops before it could write past the array. A quad
    // with four cuts and four clip sides has at most 4 + 4 + 4 = 12.
    for (std::size_t i = 0; i < whole.count && count + 2 <= vertices.size(); ++i) {
      const Vertex& from = whole.vertices[i];
      const Vertex& to = whole.vertices[(i + 1) % whole.count];
      if (height(from) >= 0) vertices[count++] = from;
      if ((height(from) >= 0) == (height(to) >= 0)) continue;
      // The ends lie on different sides here, so the divisor is never 0. Heights of 3 and -1 give
      // 3 / 4: the new corner is three quarters of the way along.
      const float share = height(from) / (height(from) - height(to));
      vertices[count++] = {mix(from.position, to.position, share), mix(from.uv, to.uv, share), from.light,
                           from.dark};
    }
  }

  std::array<Vertex, 14> vertices;
  std::size_t count = 0;
};

// Alpha is passed apart from opacity, because an additive brush keeps its colour but writes alpha
// 0, which leaves what is behind at full strength under the blend.
std::array<std::uint8_t, 4> premultiplied(Color color, float opacity, float alpha) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  return {byte(color.r * opacity), byte(color.g * opacity), byte(color.b * opacity), byte(alpha)};
}

}  // namespace

void Painter::sprite(const Sprite& sprite, Rect area, const Brush& brush, std::span<const HalfPlane> cuts) {
  // Maps one rectangle of the box to one of the area, and draws the ink that it holds.
  const auto patch = [&](Rect from, Rect to) {
    // Only the inked part is drawn, at the same share of the target. With a box of 0 to 100, ink
    // from 20 to 100 and a target of 0 to 10, it covers 2 to 10. `uv` spans the ink alone, so
    // texture shares are taken of the ink.
    const Rect ink = from.within(sprite.ink);
    if (ink.empty() || to.empty()) return;
    const auto share = [](Vec2 point, Rect of) { return (point - of.min) / of.size(); };
    quad(sprite.page, {to.at(share(ink.min, from)), to.at(share(ink.max, from))},
         {sprite.uv.at(share(ink.min, sprite.ink)), sprite.uv.at(share(ink.max, sprite.ink))}, brush, cuts);
  };
  if (!sprite.sliced()) {
    if (sprite.parts.empty()) return patch(sprite.box, area);
    const auto place = [&](Vec2 point) { return area.at((point - sprite.box.min) / sprite.box.size()); };
    for (const Rect& part : sprite.parts) patch(part, {place(part.min), place(part.max)});
    return;
  }

  // In an area too small for them, the borders shrink together and keep their shape.
  const Vec2 borders = sprite.slice.min + sprite.slice.max;
  float shrink = 1;
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 30 + 30 in an area 30 wide give 0.5, which then holds for both axes. An axis
    // without borders is skipped, as it would divide by 0.
    if (borders[axis] > 0) shrink = std::min(shrink, area.size()[axis] / borders[axis]);
  }
  const auto lines = [&](Rect r, float scale) {
    return std::array{r.min, r.min + sprite.slice.min * scale, r.max - sprite.slice.max * scale, r.max};
  };
  const auto from = lines(sprite.box, 1), to = lines(area, shrink);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      patch(cell(from), cell(to));
    }
  }
}

void Painter::quad(const AtlasPage* page, Rect area, Rect uv, const Brush& brush,
                   std::span<const HalfPlane> cuts) {
  const float opacity = std::min(brush.light.a, 1.f);
  const Rect bounds = brush.matrix.project(area);
  if (opacity <= 0 || !bounds.overlaps(brush.clip)) return;

  const auto light = premultiplied(brush.light, opacity, brush.additive ? 0 : opacity);
  const auto dark = premultiplied(brush.dark, opacity, 0);
  Polygon polygon;
  const auto corner = [](Rect r, bool right, bool top) {
    return Vec2{right ? r.max.x : r.min.x, top ? r.max.y : r.min.y};
  };
  for (const auto& [right, top] : {std::pair{false, false}, {true, false}, {true, true}, {false, true}}) {
    polygon.vertices[polygon.count++] = {corner(area, right, top), corner(uv, right, top), light, dark};
  }
  for (const HalfPlane& cut : cuts) polygon.cut(cut);
  for (Vertex& vertex : polygon.corners()) vertex.position = brush.matrix.project(vertex.position);
  const Rect shown = bounds.within(brush.clip);
  // Cutting is needed only if the projected bounds reach outside the clip.
  if (shown != bounds) {
    for (const HalfPlane& side : sidesOf(brush.clip)) polygon.cut(side);
  }
  if (polygon.count >= 3) list_.add(page, polygon.corners(), shown);
}

}  // namespace engine
