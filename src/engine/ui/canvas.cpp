/*
 * Finds the active canvases and fits each to the screen, so that layouts made for one reference
 * size work on others. The fit is repeated with every update, which is how a changed screen size
 * gets through.
 */
#include "engine/ui/canvas.hpp"

#include "engine/content/type.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Mask);

namespace {

void gather(const Object& object, std::vector<const Canvas*>& found) {
  if (!object.active()) return;
  // The search ends at a canvas, so one nested below it is not listed.
  if (const Canvas* canvas = object.find<Canvas>()) return found.push_back(canvas);
  for (const Object* child : object.children()) gather(*child, found);
}

}  // namespace

void Canvas::describe(Type<Canvas>& type) {
  type.field("order", &Canvas::order).field("reference", &Canvas::reference).field("match", &Canvas::match);
}

std::vector<const Canvas*> Canvas::shown(const World& world) {
  std::vector<const Canvas*> found;
  gather(world.stage(), found);
  // Stable, so canvases of equal order keep the order of the tree.
  std::ranges::stable_sort(found, {}, &Canvas::order);
  return found;
}

// On a 1280 by 960 screen with the default reference the ratios are 1 and 1.33. With no match the
// scale is 1 and the canvas measures 1280 by 960 units; a match of 1 gives 960 by 720.
float Canvas::scale() const {
  const Vec2 ratio = world().screen() / reference;
  return match ? mix(ratio.x, ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void Canvas::fit() {
  object().setLocalPosition({world().screen() / 2.f, 0});
  object().setLocalScale(Vec3{scale()});
  object().setSize(world().screen() / scale());
}

void Mask::shade(Brush& brush) const {
  brush.clip = brush.clip.within(brush.matrix.project(object().worldBox()));
}

}  // namespace engine
