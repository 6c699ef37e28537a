/*
 * Drives the game in fixed steps and owns the objects that take part in them. A step advances a
 * pending load, then input, physics, component phases and scheduled work, and frees doomed objects
 * last, when no loop over the components is under way. Templates are built in full outside the
 * stage and come alive when they are attached. A scene change uses the same path: the new scene is
 * built first, then the old one is destroyed, then the new one is attached.
 */
#include "engine/scene/world.hpp"

#include "engine/base/log.hpp"
#include "engine/base/run_static.hpp"
#include "engine/content/blueprint.hpp"
#include "engine/content/object_properties.hpp"
#include "engine/content/type.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/atlas.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/ui/pointers.hpp"

namespace engine {
namespace {

/// A load always takes this many steps, whatever the machine, so that runs repeat.
constexpr int stepsPerLoad = 8;

// Climbs from the object through its parents, so the root counts as within itself.
bool isWithin(const Object& object, const Object& root) {
  return &object == &root || (object.parent() && isWithin(*object.parent(), root));
}

}  // namespace

// The cosmetic generator gets the inverted seed: it repeats from run to run as the main one does,
// but starts from another number.
World::World(Content& content, AudioDevice& audio, Options options)
    : content_(content),
      audio_(audio),
      alive_(options.alive),
      screen_(options.screen),
      random_(options.seed),
      cosmeticRandom_(~options.seed),
      physics_(std::make_unique<Physics>(content.layers())),
      pointers_(std::make_unique<Pointers>(*this)),
      stage_(*this, ""),
      scheduler_(std::make_unique<Scheduler>(time_)) {
  stage_.activeInScene_ = true;
  for (const auto& reset : runStaticResets()) reset();
}

World::~World() {
  // Done here, not left to the members' destructors, so that `onDestroy` still finds physics, the
  // scheduler and the services in place.
  for (Object* object : stage_.children()) object->destroy();
  destroyDoomed();
}

void World::step() {
  // Counted before the modal check, so unscaled time goes on while game time is held.
  ++time_.frame;
  if (modal) return stepModal();
  advanceLoad();
  // At a scale of 0.5 a step covers 1/120 of a second; at 0 game time stands still, but every
  // phase still runs.
  time_.delta = Time::step * time_.scale;
  time_.now += time_.delta;
  input_.beginStep();
  // The scene that is being left hears no more keys: its back key could undo what is leading away from it.
  if (loading()) input_.hideKeys();

  startPending();
  pointers_->dispatch();
  startPending();
  physics_->step(time_.delta);
  startPending();
  runAll(&Component::onUpdate);
  scheduler_->runDue();
  // A component made during `onUpdate` or `runDue` gets its `onStart` here, so it is animated and
  // late-updated in this same step, and has its first `onUpdate` in the next.
  startPending();
  runAll(&Component::onAnimate);
  startPending();
  runAll(&Component::onLateUpdate);
  scheduler_->runEndOfFrame();
  destroyDoomed();
  // Comes last, when neither scheduler loop is running: freeing a routine destroys its coroutine
  // frame.
  scheduler_->sweep();
}

// Leaves out loading, physics and the scheduler, so a pending load and all waits are held until
// the modal object is gone.
void World::stepModal() {
  time_.delta = 0;
  input_.beginStep();
  startPending();
  pointers_->dispatch();
  for (const auto phase : {&Component::onUpdate, &Component::onAnimate, &Component::onLateUpdate}) {
    runAll(phase);
  }
  destroyDoomed();
}

// Components are created while these loops run, so they go by index.
void World::startPending() {
  // An `onStart` may create more components and raise the flag again, so this repeats until a
  // whole pass leaves it down.
  while (std::exchange(startsPending_, false)) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      // The order of the tests matters: a component that is not running keeps `started_` false and
      // can still get its `onStart` later. The mark is set before the call, so a nested pass
      // cannot start it twice.
      if (!component.running_ || std::exchange(component.started_, true)) continue;
      component.guarded([&] { component.onStart(); });
    }
  }
}

void World::runAll(void (Component::*phase)()) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Tested for each component, so a modal object that is set in the middle of a phase holds back
    // the rest of that phase.
    if (modal && !isWithin(component.object(), *modal)) continue;
    if (component.running_ && component.started_) component.guarded([&] { (component.*phase)(); });
  }
}

// Unlike the phases, this heeds neither `started_` nor `modal`, so a component can hear of a pause
// before its `onStart`.
void World::notifyPause(bool paused) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.running_) component.guarded([&] { component.onApplicationPause(paused); });
  }
}

void World::destroyDoomed() {
  if (doomed_.empty()) return;
  // All say farewell before any is freed, so none finds a neighbour half gone.
  std::vector<Object*> leaving;
  // Works in waves. Children, and whatever an `onDestroy` dooms, land in the emptied list and form
  // the next wave, so parents go before their children. `destroyed_` drops an object that was
  // doomed twice.
  while (!doomed_.empty()) {
    const std::size_t first = leaving.size();
    for (const Ref<Object>& object : std::exchange(doomed_, {})) {
      if (!object || std::exchange(object->destroyed_, true)) continue;
      leaving.push_back(object);
    }
    for (std::size_t i = first; i < leaving.size(); ++i) {
      Object& object = *leaving[i];
      object.refreshActive();
      for (const auto& component : object.components_) {
        if (component->created_) component->guarded([&] { component->onDestroy(); });
      }
      for (Object* child : object.children_) child->destroy();
    }
  }
  // Only a parent that stays needs its list of children mended; one that leaves is freed along
  // with it.
  for (Object* object : leaving) {
    if (object->parent_ && !object->parent_->destroyed_) std::erase(object->parent_->children_, object);
  }
  // The plain pointers must go first: the test reads through each component, and the objects freed
  // on the next line own them.
  std::erase_if(components_, [](const Component* component) { return component->object().destroyed_; });
  std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

// An empty name leaves nothing to load, since `loading` goes by the name. A new request starts
// again from step 0, however far the last one had come.
void World::loadScene(std::string name, Ref<Object> cover) {
  nextScene_ = std::move(name);
  loadSteps_ = 0;
  loadCover_ = cover;
}

// Half way, at 4 of 8 steps, this gives 0.5. A load that its cover holds stays at 1.
float World::loadProgress() const { return loading() ? static_cast<float>(loadSteps_) / stepsPerLoad : 1; }

void World::advanceLoad() {
  if (!loading()) return;
  try {
    // The files are read half way, after whatever covers the load has been drawn.
    if (loadSteps_ < stepsPerLoad) {
      ++loadSteps_;
      if (loadSteps_ == stepsPerLoad / 2) content_.scene(nextScene_);
    }
    // A cover that has gone away holds nothing, so no load can wait for ever.
    const bool held = loadCover_ && loadCover_->activeInScene();
    // The name is taken out first, so `loading` is already false during the swap, and a
    // `loadScene` called from there is not overwritten by this one.
    if (loadSteps_ == stepsPerLoad && !held) openScene(std::exchange(nextScene_, {}));
  } catch (const ContentError& error) {
    log::error("{}", error.what());
    // Gives up the load. A scene that fails to build does so before anything is cleared, so the
    // old one plays on.
    nextScene_.clear();
  }
}

void World::clearScene() {
  for (Object* object : stage_.children()) {
    if (!object->kept_) object->destroy();
  }
}

void World::openScene(const std::string& name) {
  content_.atlases().beginScene();
  // The new scene is not on the stage yet, so `clearScene` passes it by.
  Object& scene = build(content_.scene(name));
  clearScene();
  destroyDoomed();
  if (onSceneChange) onSceneChange();
  sceneName_ = name;
  // Set after the farewells, so a time scale that the old scene changes in `onDestroy` does not
  // carry over.
  time_.scale = 1;
  time_.sceneStart = time_.now;
  scene.attachTo(nullptr);
}

Object& World::instantiate(std::string_view path, Object* parent) {
  return instantiate(content_.blueprint(path), parent);
}

Object& World::instantiate(const Blueprint& blueprint, Object* parent) {
  Object& object = build(blueprint);
  object.attachTo(parent);
  return object;
}

Object& World::instantiateInactive(const Blueprint& blueprint) {
  Object& object = build(blueprint);
  // Switched off before it is attached, so it never becomes active in the scene on the way.
  object.setActive(false);
  object.attachTo(nullptr);
  return object;
}

/// Builds outside the scene, where nothing runs and names reach no further than the template.
Object& World::build(const Blueprint& blueprint) {
  // Parents come before children here. All objects exist before any field is read, so fields can
  // refer to any part of the template, and all fields are read before the first `onLoad`.
  std::vector<std::pair<Object*, const Blueprint*>> all;
  Object& root = buildTree(blueprint, nullptr, all);
  try {
    for (const auto& [object, source] : all) {
      const Reader reader{content_, object};
      for (const Value::Entry& property : source->properties) readObjectProperty(property, reader);
      for (std::size_t i = 0; i < source->components.size(); ++i) {
        // Pairs by index, so `buildTree` must add the components in the blueprint's order.
        Component* component = object->components_[i].get();
        for (const auto& field : source->components[i].fields)
          component->type().readField(field, reader, component);
      }
    }
    for (const auto& [object, source] : all) {
      for (const auto& component : object->components_) component->onLoad();
    }
  } catch (...) {
    // The half-built tree is only doomed here; the next `destroyDoomed` frees it.
    root.destroy();
    throw;
  }
  return root;
}

Object& World::buildTree(const Blueprint& blueprint, Object* parent,
                         std::vector<std::pair<Object*, const Blueprint*>>& all) {
  Object& object = *objects_.emplace_back(std::make_unique<Object>(*this, blueprint.name));
  all.emplace_back(&object, &blueprint);
  if (parent) object.attachTo(parent);
  // A negative order means that the blueprint sets none, and the object keeps its default.
  if (blueprint.pieceOrder >= 0) object.drawOrder = blueprint.pieceOrder;
  for (const Blueprint::Part& part : blueprint.components) object.add(*part.type);
  for (const Blueprint& child : blueprint.children) buildTree(child, &object, all);
  return object;
}

Pool& World::pool(std::string_view folder) {
  const auto found = pools_.find(folder);
  if (found != pools_.end()) return found->second;
  // Map nodes do not move, so references to a pool stay valid as others are added.
  return pools_.try_emplace(std::string(folder), *this, std::string(folder)).first->second;
}

Object* World::find(std::string_view name) {
  return stage_.findNearest(name, [](const Object& object) { return object.activeInScene(); });
}

}  // namespace engine
