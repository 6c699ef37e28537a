/*
 * Takes a component through its life and passes its routines and delayed calls to the world's
 * scheduler. Creation and running are each guarded by a flag, so both may be refreshed at any time
 * and call a hook only on a real change. The object and type must be set first.
 */
#include "engine/scene/component.hpp"

#include "engine/base/log.hpp"
#include "engine/content/type.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

namespace engine {

World& Component::world() const { return object_->world(); }
Time& Component::time() const { return world().time(); }
Random& Component::random() const { return world().random(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refreshRunning();
}

void Component::startRoutine(std::string_view name, Routine routine) {
  if (object_->activeInScene()) world().scheduler().start(*this, name, std::move(routine));
}

void Component::stopRoutine(std::string_view name) { world().scheduler().stop(*this, name); }
void Component::stopAllRoutines() { world().scheduler().stop(*this, std::nullopt); }

void Component::invoke(std::string_view method, float delay) {
  const Method* found = type_->findMethod(method);
  if (!found) return log::error("{} describes no method '{}' to call later", type_->name, method);
  world().scheduler().callLater(*this, *found, delay);
}

void Component::cancelInvoke(std::string_view method) {
  // An unknown name must stop here, because a null method is how the overload without a name asks
  // for a cancel.
  if (const Method* found = type_->findMethod(method)) world().scheduler().cancel(*this, found);
}

void Component::cancelInvoke() { world().scheduler().cancel(*this, nullptr); }

void Component::create() {
  if (created_ || !object_->activeInScene() || !world().alive()) return;
  // Set before the hook, so an `onCreate` that switches its object off and on isn't run twice; one
  // that throws still counts as created.
  created_ = true;
  world().components_.push_back(this);
  guarded([this] { onCreate(); });
}

void Component::refreshRunning() {
  const bool run = created_ && enabled_ && object_->activeInScene();
  if (run == running_) return;
  running_ = run;
  // The start is only marked as due; `onStart` doesn't run here.
  if (run && !started_) world().startsPending_ = true;
  guarded([&] { run ? onEnable() : onDisable(); });
}

void Component::report(const std::exception& failure) const {
  log::error("{} on {}: {}", type_->name, object_->path(), failure.what());
}

}  // namespace engine
