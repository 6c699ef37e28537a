#include "engine/render/compose.hpp"

#include <span>
#include <tuple>

#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/depth.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
namespace {

/// Where a thing comes in the picture: by depth, then by the rig that it is part of, then by its order in
/// there.
struct Place {
  float depth = 0;
  int rig = 0;  ///< Counts up through the tree, so equal depths are drawn in the tree's order.
  float order = 0;
  /// What one step of `drawOrder` is worth: 0 outside rigs, and less in each rig inside another.
  float orderStep = 0;
  float orderBase = 0;
  float depthOffset = 0;  ///< What the `Depth` components above it add up to.
};

struct Item {
  const Graphic* graphic;
  Brush brush;
  Place place;
};

/// Gathers what one layer of the picture holds: the world, or one canvas.
class Layer {
 public:
  explicit Layer(bool byDepth) : byDepth_(byDepth) {}

  void gather(const Object& object, Brush brush, Place place) {
    if (!object.active() || object.opacity <= 0 || (byDepth_ && object.find<Canvas>())) return;
    brush.light.a *= object.opacity;
    if (const auto* depth = object.find<Depth>()) place.depthOffset += depth->offset;
    if (place.orderStep == 0) {
      place = {.depth = byDepth_ ? object.position().z + place.depthOffset : 0,
               .rig = ++count_,
               .depthOffset = place.depthOffset};
    } else if (object.drawOrder) {
      place.order = place.orderBase + *object.drawOrder * place.orderStep;
    }
    const std::size_t firstItem = items_.size();
    for (const auto& component : object.components()) {
      const auto* visual = dynamic_cast<const Visual*>(component.get());
      if (!visual || !visual->enabled()) continue;
      visual->shade(brush);
      if (typeid(*visual) == typeid(Rig)) enterRig(place);
      if (const auto* graphic = dynamic_cast<const Graphic*>(visual)) {
        items_.push_back({graphic, {}, place});
      }
    }
    // Only now is the brush whole: a button dips its own picture too, whichever of the two is listed first.
    for (Item& item : std::span(items_).subspan(firstItem)) {
      item.brush = brush;
      item.brush.matrix = brush.matrix * object.matrix();
    }
    for (const Object* child : object.children()) gather(*child, brush, place);
  }

  void draw(Painter& painter) {
    std::vector<const Item*> sorted;
    sorted.reserve(items_.size());
    for (const Item& item : items_) sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, [](const Item* item) {
      return std::tuple(-item->place.depth, item->place.rig, item->place.order);
    });
    for (const Item* item : sorted) item->graphic->draw(painter, item->brush);
  }

 private:
  static void enterRig(Place& place) {
    constexpr float mostPieces = 128;
    place.orderStep = place.orderStep == 0 ? 1 : place.orderStep / mostPieces;
    place.orderBase = place.order;
  }

  bool byDepth_;
  int count_ = 0;
  std::vector<Item> items_;
};

}  // namespace

void compose(const World& world, DrawList& list, GlyphCache& glyphs) {
  list.begin(world.screen(), world.camera ? world.camera->background : Color::black());
  Painter painter(list, glyphs);
  const Rect screen{{0, 0}, world.screen()};
  if (const Camera* camera = world.camera) {
    Layer layer(true);
    const float textScale = camera->pixelsPerUnit() / Sprite::unitsPerWorldUnit;
    layer.gather(world.stage(), {.matrix = camera->matrix(), .clip = screen, .textScale = textScale}, {});
    layer.draw(painter);
  }
  for (const Canvas* canvas : Canvas::shown(world)) {
    Layer layer(false);
    layer.gather(canvas->object(), {.clip = screen, .textScale = canvas->scale()}, {});
    layer.draw(painter);
  }
}

}  // namespace engine
