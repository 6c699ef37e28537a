/*
 * Draws every character's clips as sheets of still frames, with the ground line and the active
 * colliders marked. It lists the templates, keeps those whose blueprint looks like a character,
 * and draws each set of clips once, for the first template that uses it. A sheet is a world in
 * which nothing runs, filled with one copy of the character per frame and rendered to an image.
 * Sizes are worked out from the character's own bounds, so that small and large ones both fill
 * their cells.
 */
#include <fmt/core.h>

#include <set>

#include "engine/animation/animator.hpp"
#include "engine/animation/clip.hpp"
#include "engine/content/blueprint.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "gallery.hpp"
#include "platform/desktop/window.hpp"

namespace gallery {
namespace {

using engine::Animator;
using engine::Object;
using engine::Vec2;

// Eight cells of 250 pixels by five of 230 make a sheet of 2000 by 1150.
constexpr int framesPerStrip = 8, stripsPerSheet = 5;
constexpr glm::ivec2 cellPixels{250, 230};
constexpr glm::ivec2 sheetPixels = cellPixels * glm::ivec2{framesPerStrip, stripsPerSheet};

/// The animator that moves a template's rig; null for a template that is no character.
Animator* characterAnimator(const Object& object) {
  for (const engine::Rig* rig : object.findAll<engine::Rig>()) {
    // Rigs with empty bounds are passed over. The first one with bounds decides, even if no
    // animator is found above it.
    if (!rig->bounds().empty()) return rig->object().findInParents<Animator>();
  }
  return nullptr;
}

// Judges by the blueprint alone, which spares building an object. A Rig is enough; so is a
// Rigidbody over a child that passes this same test, or a piece two levels down with an order of
// zero or more.
bool isCharacter(const engine::Blueprint& blueprint) {
  const auto has = [&](std::string_view type) {
    return std::ranges::any_of(blueprint.components,
                               [&](const auto& part) { return part.type->name == type; });
  };
  if (has("Rig") || (has("Rigidbody") && std::ranges::any_of(blueprint.children, isCharacter))) return true;
  return std::ranges::any_of(blueprint.children, [](const engine::Blueprint& child) {
    return std::ranges::any_of(child.children,
                               [](const engine::Blueprint& piece) { return piece.pieceOrder >= 0; });
  });
}

/// Evenly spread times, each moved to a moment nearby at which something is switched on, so no hit box is
/// missed.
std::vector<float> framesOf(const engine::ClipSet& set, const engine::Clip& clip) {
  // A loop's end is its beginning again, so it is left out: 1.6 seconds over 8 gives frames from 0
  // to 1.4. Other clips include their end: 1.4 seconds over 7 gives 0 to 1.4 as well.
  const float gap = clip.length / (clip.loop ? framesPerStrip : framesPerStrip - 1);
  std::vector<float> times;
  times.reserve(framesPerStrip);
  for (int frame = 0; frame < framesPerStrip; ++frame) times.push_back(static_cast<float>(frame) * gap);
  // Tracks are matched to channels by position, so every clip needs them in the order of the set.
  for (std::size_t i = 0; i < set.channels.size(); ++i) {
    if (set.channels[i].property != engine::Property::active) continue;
    for (const auto& key : clip.tracks[i].keys) {
      // With a gap of 0.2, a key at 0.45 belongs to frame 2, which moves from 0.4 to 0.45. In a
      // loop a key near the end can round to frame 8, which does not exist and is dropped. Of two
      // keys at one frame, the later in the lists wins.
      const auto nearest = static_cast<std::size_t>(std::lround(key.time / gap));
      if (key.value == 1 && nearest < times.size()) times[nearest] = key.time;
    }
  }
  return times;
}

/// One picture of a few clips, in a world in which nothing runs.
class Sheet {
 public:
  Sheet(engine::Content& content, const std::string& character)
      : world_(content, audio_, {.screen = sheetPixels, .alive = false}), character_(character) {
    // Serves only for measuring and stays inactive, so it does not show on the sheet.
    Object& sample = world_.instantiateInactive(content.blueprint(character));
    engine::Rect body;
    for (const engine::Rig* rig : sample.findAll<engine::Rig>()) {
      // Relative to the object's own position, so that the bounds hold for copies placed anywhere.
      body = body.including(rig->bounds().min - Vec2{sample.position()})
                 .including(rig->bounds().max - Vec2{sample.position()});
    }
    // Leaves room around the body for its movements. One 2 wide and 2 high gets max(3.5, 2.6) =
    // 3.5 units of height, and the cell's width follows from the pixels, about 3.8.
    const float height = std::max(body.size().y * 1.75f, body.size().x * 1.3f);
    cell_ = Vec2{cellPixels} / float{cellPixels.y} * height;
    // From a cell's lower left corner to the copy's origin. It puts the lowest point of the body
    // 8% of the height above the cell's bottom edge.
    feet_ = {cell_.x / 2, height * 0.08f - body.min.y};
    Object& camera = world_.instantiate("gallery/camera");
    // Strips run right and down from the world's origin, so the middle of the sheet is 4 cells to
    // the right and 2.5 down.
    camera.setPosition({cell_ * Vec2{framesPerStrip, -stripsPerSheet} / 2.f, 0});
    world_.camera = camera.get<engine::Camera>();
    // Half the height of the view. Five cells fill it exactly, which makes one cell 230 pixels
    // high.
    world_.camera->size = height * stripsPerSheet / 2;
  }

  void addStrip(const engine::ClipSet& set, const engine::Clip& clip) {
    // Counted first, because the corner is the lower one: the first strip lies between -1 and 0
    // cell heights. A sixth strip would fall below the view.
    ++rows_;
    Vec2 corner{0, -cell_.y * static_cast<float>(rows_)};
    for (const float time : framesOf(set, clip)) {
      addFrame(corner, clip, time);
      corner.x += cell_.x;
    }
  }

  const engine::World& world() const { return world_; }

 private:
  void addFrame(Vec2 corner, const engine::Clip& clip, float time) {
    Object& copy = world_.instantiate(character_);
    copy.setActive(true);
    copy.setPosition({corner + feet_, 0});
    // The animator is given the moment as a fraction of the clip, so the time is divided by the
    // length.
    characterAnimator(copy)->play(clip.name, time / clip.length);
    // Looked up after the clip is posed, so that the boxes it switches on at this moment are the
    // ones marked.
    for (const engine::Collider* collider : copy.findAll<engine::Collider>()) {
      if (collider->object().activeInScene())
        mark(&collider->object() == &copy ? "gallery/body" : "gallery/hit", collider->bounds());
    }
    // One pixel thick, as a cell's height over its pixels is one pixel in world units. It stops at
    // 97% of the width to keep neighbouring cells apart.
    mark("gallery/ground",
         {corner + Vec2{0, feet_.y - cell_.y / cellPixels.y}, corner + Vec2{cell_.x * 0.97f, feet_.y}});
    Object& label = world_.instantiate("gallery/label");
    label.setLocalScale(engine::Vec3{cell_.y / cellPixels.y});
    label.setPosition({corner + Vec2{0, cell_.y}, -2});
    label.get<engine::Text>().setLiteral(fmt::format(" {} {:.2f}", clip.name, time));
  }

  void mark(std::string_view kind, engine::Rect area) {
    Object& box = world_.instantiate(kind);
    // Keeps the depth given in the mark's own template.
    box.setPosition({area.center(), box.position().z});
    box.setSize(area.size());
  }

  // Declared before the world, which takes it in its constructor: members are built in this order
  // and destroyed in reverse.
  engine::SilentAudio audio_;
  engine::World world_;
  std::string character_;
  Vec2 cell_{0}, feet_{0};
  int rows_ = 0;
};

}  // namespace

void drawStrips(const Album& album, const std::function<bool(const std::string&)>& wanted) {
  const auto content = app::openContent();
  const std::string folder = "templates/";
  std::vector<std::string> paths;
  for (const std::string& path : content->list("templates")) paths.push_back(path.substr(folder.size()));
  // Those under gallery/ come first: they stand in for characters that code dresses.
  std::ranges::stable_partition(paths, [](const std::string& path) { return path.starts_with("gallery/"); });

  // Made before the renderer and so destroyed after it.
  const auto window = platform::Window::offscreen(sheetPixels);
  engine::Renderer renderer;
  engine::SilentAudio audio;
  std::set<const engine::ClipSet*> drawn;
  for (const std::string& path : paths) {
    if (!wanted(path) || path.starts_with("backdrops/") || content->file(folder + path).find("params"))
      continue;
    if (!isCharacter(content->blueprint(path))) continue;
    engine::World world(*content, audio, {.alive = false});
    const Animator* animator = characterAnimator(world.instantiate(path));
    // The set of clips is remembered by its address. Templates that share one are skipped after
    // the first, which is why the order of the paths matters.
    if (!animator || !drawn.insert(&animator->clips()).second) continue;

    std::string name = "clips_" + path;
    std::ranges::replace(name, '/', '_');
    const engine::ClipSet& set = animator->clips();
    // Twelve clips make three sheets, numbered 1 to 3, with two strips on the last.
    for (std::size_t first = 0; first < set.clips.size(); first += stripsPerSheet) {
      Sheet sheet(*content, path);
      for (std::size_t i = first; i < std::min(set.clips.size(), first + stripsPerSheet); ++i)
        sheet.addStrip(set, set.clips[i]);
      const auto file = album.file(fmt::format("{}_{}", name, first / stripsPerSheet + 1));
      renderer.draw(sheet.world());
      renderer.save(file);
      fmt::print("{}\n", file.string());
    }
  }
}

}  // namespace gallery
