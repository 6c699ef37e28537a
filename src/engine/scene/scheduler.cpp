/*
 * Runs coroutines and delayed method calls against the game clock. A new routine runs at once up
 * to its first wait, and the two run loops resume it when that wait is over. Whatever ends, is
 * stopped or is cancelled just loses its owner, which the loops skip, and `sweep` frees it later,
 * so that indexes hold during a walk.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/content/type.hpp"

namespace engine {

void Scheduler::start(Component& owner, std::string_view name, Routine routine) {
  routines_.push_back(std::make_unique<Running>(Running{owner, std::string(name), std::move(routine)}));
  // Each entry has its own heap block, so this reference holds even if the routine starts others
  // and the vector grows.
  resume(*routines_.back());
}

void Scheduler::stop(const Component& owner, std::optional<std::string_view> name) {
  for (const auto& running : routines_) {
    if (running->owner == &owner && (!name || running->name == *name)) running->owner = nullptr;
  }
}

void Scheduler::callLater(Component& owner, const Method& method, float delay) {
  calls_.push_back({owner, &method, time_.now + delay});
}

void Scheduler::cancel(const Component& owner, const Method* method) {
  for (Delayed& call : calls_) {
    if (call.owner == &owner && (!method || call.method == method)) call.owner = nullptr;
  }
}

// The lists grow while they are walked, so these loops go by index and stop at the size that they began with.
void Scheduler::runDue() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    // A copy, as the method may add calls and so move the vector's storage. The entry is cleared
    // before the call, so it runs once.
    const Delayed call = calls_[i];
    if (!call.owner || call.time > time_.now + Time::tolerance) continue;
    calls_[i].owner = nullptr;
    call.owner->guarded([&] { call.method->call(*call.owner, {}); });
  }
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    Running& running = *routines_[i];
    const Wait::Kind kind = running.routine.wait().kind;
    // `lastFrame` holds back a routine that already ran in this step, even if its wait is zero
    // seconds.
    if (!running.owner || running.lastFrame == time_.frame || kind == Wait::Kind::endOfFrame) continue;
    if (running.wakeTime <= now(kind) + Time::tolerance) resume(running);
  }
}

void Scheduler::runEndOfFrame() {
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    Running& running = *routines_[i];
    if (running.owner && running.routine.wait().kind == Wait::Kind::endOfFrame) resume(running);
  }
}

void Scheduler::sweep() {
  std::erase_if(routines_, [](const auto& running) { return !running->owner; });
  std::erase_if(calls_, [](const Delayed& call) { return !call.owner; });
}

void Scheduler::resume(Running& running) {
  running.owner->guarded([&] { running.routine.resume(); });
  // A finished coroutine must not be resumed, so it gives up its owner here. Its promise can still
  // be read below, because it suspends at its end.
  if (running.routine.done()) running.owner = nullptr;
  const Wait wait = running.routine.wait();
  running.wakeTime = now(wait.kind) + wait.seconds;
  running.lastFrame = time_.frame;
}

// Unscaled time comes from the frame count, which also rises in modal steps, while `time_.now`
// stands still in them.
double Scheduler::now(Wait::Kind kind) const {
  return kind == Wait::Kind::scaled ? time_.now : time_.unscaledNow();
}

}  // namespace engine
