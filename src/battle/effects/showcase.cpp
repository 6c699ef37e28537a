// Components for browsing effect templates by keys and clicks.

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/content/blueprint.hpp"
#include "engine/content/type.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"

namespace battle {
namespace {

using engine::Component;
using engine::Key;
using engine::Object;
using engine::Ref;
using engine::Type;
using Templates = std::vector<const engine::Blueprint*>;

// Adding the count first brings a step below zero to the end of the list: of 5 templates, -1 gives
// 4 and 5 gives 0. This holds down to -count, which is enough for steps of one. An empty list
// gives 0, since a remainder by zero is undefined.
int wrapped(int index, const Templates& templates) {
  const int count = static_cast<int>(templates.size());
  return count == 0 ? 0 : (index + count) % count;
}

// at() throws on an index outside the list, which includes the 0 that wrapped gives for an empty
// one.
const engine::Blueprint& entry(const Templates& templates, int index) {
  return *templates.at(static_cast<std::size_t>(index));
}

/// Shows one template of a list; the up and down keys step through them.
class SpawnParticles final : public Component {
 public:
  static void describe(Type<SpawnParticles>& type) {
    type.field("particles", &SpawnParticles::particles).field("index", &SpawnParticles::index);
  }

 private:
  void onStart() override { show(index); }
  void onUpdate() override {
    if (world().input().pressed(Key::up)) show(index + 1);
    if (world().input().pressed(Key::down)) show(index - 1);
  }
  // The shown copy is destroyed before the next is made, so one is on show at a time. In a list of
  // one template, a step wraps to the same index and starts the effect afresh.
  void show(int next) {
    index = wrapped(next, particles);
    if (currentParticle) currentParticle->destroy();
    currentParticle = world().instantiate(entry(particles, index));
  }

  Templates particles;
  int index = 0;
  Ref<Object> currentParticle;
};
REGISTER_COMPONENT(SpawnParticles);

/// A browser of templates: two arrows choose one, and a click on the background places a copy.
class GameManager1 final : public Component {
 public:
  static void describe(Type<GameManager1>& type) {
    type.field("text_fx_name", &GameManager1::text_fx_name).field("templates", &GameManager1::templates_);
    type.field("index_fx", &GameManager1::index_fx);
  }

 private:
  // These must equal the names of the arrow objects, which are both looked up and compared with
  // what was clicked.
  static constexpr std::string_view leftArrow = "UI-arrow-left", rightArrow = "UI-arrow-right";

  void onStart() override { choose(index_fx); }
  // The order matters within one frame: an arrow key pressed together with space changes the
  // choice before the copy is placed.
  void onUpdate() override {
    const engine::Input& input = world().input();
    if (input.pointerPressed()) clickAt(world().camera->screenToWorld(input.pointer()));
    if (input.pressed(Key::z) || input.pressed(Key::left)) useArrow(leftArrow);
    if (input.pressed(Key::x) || input.pressed(Key::right)) useArrow(rightArrow);
    if (input.pressed(Key::space)) place({0, 0});
  }
  // What a click does hangs on the name of the object whose collider it hits; a click that hits
  // none is ignored.
  void clickAt(engine::Vec2 point) {
    const engine::Collider* ray_cast_hit = world().physics().colliderAt(point);
    if (!ray_cast_hit) return;
    const std::string& name = ray_cast_hit->object().name;
    if (name == "BG") place(point);
    if (name == leftArrow || name == rightArrow) useArrow(name);
    if (name == "Instructions") ray_cast_hit->object().destroy();
  }
  // Keys and clicks both end up here. The choice moves even if no arrow object is found; only its
  // "Go" message is left out then.
  void useArrow(std::string_view name) {
    if (Object* arrow = world().find(name)) arrow->send("Go");
    choose(index_fx + (name == rightArrow ? 1 : -1));
  }
  void choose(int index) {
    index_fx = wrapped(index, templates_);
    // Counted from 1 for the reader, so index 0 shows as [1].
    text_fx_name->setText(fmt::format("[{}] {}", index_fx + 1, entry(templates_, index_fx).name));
  }
  // The copy is not remembered, so earlier ones stay when another is placed or chosen.
  void place(engine::Vec2 point) { world().instantiate(entry(templates_, index_fx)).setPosition({point, 0}); }

  Ref<engine::Text> text_fx_name;
  Templates templates_;
  int index_fx = 0;
};
REGISTER_COMPONENT(GameManager1);

/// A click on its collider stops or resumes an animation.
class StopCAM final : public Component {
 public:
  static void describe(Type<StopCAM>& type) {
    type.field("myCheck", &StopCAM::myCheck).field("camAnim", &StopCAM::camAnim);
  }

 private:
  void onColliderClick() override {
    myCheck = !myCheck;
    // Resuming sets the speed to 1, whatever it was before the stop.
    camAnim->get<engine::Animator>().speed = myCheck ? 1 : 0;
  }

  bool myCheck = true;  ///< It is playing.
  Ref<Object> camAnim;
};
REGISTER_COMPONENT(StopCAM);

/// A click on its collider hides or shows a background.
class VisibleBG final : public Component {
 public:
  static void describe(Type<VisibleBG>& type) {
    type.field("myCheck", &VisibleBG::myCheck).field("BG", &VisibleBG::BG);
  }

 private:
  void onColliderClick() override {
    myCheck = !myCheck;
    BG->setActive(myCheck);
  }

  // Only a click applies this to BG, so it has to match how BG starts out: if true while BG is
  // hidden, the first click just hides it again.
  bool myCheck = true;  ///< It is shown.
  Ref<Object> BG;
};
REGISTER_COMPONENT(VisibleBG);

}  // namespace
}  // namespace battle
