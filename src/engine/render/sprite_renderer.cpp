/*
 * Draws the sprites and lights of scene objects and measures the space that figures and rigs take
 * up in the world. Brushes come in by value, so each `draw` can add its own colours without
 * touching the caller's, and `Light` only alters its copy before it draws as a plain
 * `SpriteRenderer`. Art sizes are divided into world units first, and the object's matrix is
 * applied after that.
 */
#include "engine/render/sprite_renderer.hpp"

#include <optional>

#include "engine/content/type.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(Rig);

namespace {

Rect inWorldUnits(Rect art) {
  return {art.min / Sprite::unitsPerWorldUnit, art.max / Sprite::unitsPerWorldUnit};
}

// The picture leaves out what is inactive or wholly faded, with all under it; so does this.
void gatherFigure(const Object& object, std::optional<Rect>& bounds) {
  if (!object.active() || object.opacity <= 0) return;
  for (const auto& component : object.components()) {
    const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
    // Tiled and additive sprites don't count towards the figure. A `Light` turns additive only in
    // its `draw`, so its own field needn't say so, and its type is tested instead.
    if (!renderer || !renderer->enabled() || !renderer->sprite || renderer->repeat || renderer->additive ||
        renderer->color.a <= 0 || typeid(*renderer) == typeid(Light)) {
      continue;
    }
    const Rect drawn = object.matrix().project(inWorldUnits(renderer->sprite->ink));
    // The first rectangle starts the bounds; growing from a default one could pull in a place
    // where nothing is drawn.
    bounds = bounds ? bounds->including(drawn.min).including(drawn.max) : drawn;
  }
  for (const Object* child : object.children()) gatherFigure(*child, bounds);
}

}  // namespace

void read(const Value& value, const Reader& reader, const Sheet*& out) {
  out = reader.content.atlases().findSheet(value.text());
}

void Graphic::describe(Type<Graphic>& type) {
  type.field("color", &Graphic::color).field("additive", &Graphic::additive);
}

void SpriteGraphic::describe(Type<SpriteGraphic>& type) {
  type.extends<Graphic>().field("sprite", &SpriteGraphic::sprite).field("dark", &SpriteGraphic::dark);
}

Brush SpriteGraphic::spriteBrush(Brush brush) const {
  brush.dark = brush.dark + dark;
  return tinted(brush);
}

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
  type.extends<SpriteGraphic>()
      .field("repeat", &SpriteRenderer::repeat)
      .field("period", &SpriteRenderer::period)
      .field("textureOffset", &SpriteRenderer::textureOffset);
}

void SpriteRenderer::draw(Painter& painter, Brush brush) const {
  if (!sprite) return;
  brush = spriteBrush(brush);
  const Rect area = inWorldUnits(sprite->box);
  if (!repeat) return drawAt(painter, area, brush);

  const float stride = period > 0 ? period : area.size().x;
  // The clip is taken back from pixels into the object's space, where the copies are laid out.
  const Rect view = brush.matrix.inverse().project(brush.clip);
  // Starts at the first copy whose right edge reaches the view. For a sprite from -2 to 2, a
  // stride of 4 and a view from 5 to 12, that is ceil(3 / 4) = 1, and copies 1 to 3 are drawn,
  // from 2 to 14.
  for (float i = std::ceil((view.min.x - area.max.x) / stride); area.min.x + i * stride < view.max.x; ++i) {
    // Each copy's right edge is worked out as the next one's left, so that no seam opens between them.
    const float gap = stride - area.size().x;
    drawAt(painter,
           {{area.min.x + i * stride, area.min.y}, {area.min.x + (i + 1) * stride - gap, area.max.y}}, brush);
  }
}

void SpriteRenderer::drawAt(Painter& painter, Rect area, const Brush& brush) const {
  if (textureOffset == Vec2{0}) return painter.sprite(*sprite, area, brush);
  // The offset counts in sprite sizes, and whole ones change nothing: -0.25 becomes 0.75. The
  // copies then lie 0.75 to the left and 0.25 to the right, likewise in height, and together fill
  // the area that they are cut to.
  const Vec2 wrapped = textureOffset - Vec2{std::floor(textureOffset.x), std::floor(textureOffset.y)};
  for (const Vec2 copy : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 shift = (copy - wrapped) * area.size();
    painter.sprite(*sprite, {area.min + shift, area.max + shift}, brush, sidesOf(area));
  }
}

void Light::describe(Type<Light>& type) {
  type.extends<SpriteRenderer>().field("intensity", &Light::intensity);
}

void Light::draw(Painter& painter, Brush brush) const {
  brush.additive = true;
  // This may raise the alpha above 1; the painter limits it when it makes the quad.
  brush.light.a *= intensity;
  SpriteRenderer::draw(painter, brush);
}

void Rig::describe(Type<Rig>& type) {
  type.field("art", &Rig::art_)
      .field("light", &Rig::light)
      .field("dark", &Rig::dark)
      .field("additive", &Rig::additive);
}

// Light multiplies and dark adds to what the brush already holds. A rig can turn additive on, but
// not off again.
void Rig::shade(Brush& brush) const {
  brush.light = brush.light * light;
  brush.dark = brush.dark + dark;
  brush.additive = brush.additive || additive;
}

Rect Rig::bounds() const { return object().matrix().project(art_ ? inWorldUnits(art_->bounds) : Rect{}); }

// Without a camera, nothing counts as visible.
bool Rig::isVisible() const { return world().camera && world().camera->view().overlaps(bounds()); }

// An inactive object, or one with nothing that counts, gives a default `Rect`.
Rect figureBounds(const Object& object) {
  std::optional<Rect> bounds;
  if (object.activeInScene()) gatherFigure(object, bounds);
  return bounds.value_or(Rect{});
}

}  // namespace engine
