/*
 * Collects actions under a mutex and runs them on the thread that calls `drain`.
 */
#include "platform/dispatcher.hpp"

namespace platform {

void Dispatcher::post(Action action) {
  const std::scoped_lock lock(mutex_);
  posted_.push_back(std::move(action));
}

void Dispatcher::drain() {
  std::vector<Action> due;
  {
    const std::scoped_lock lock(mutex_);
    // Emptying the list first frees the lock while actions run; one that posts would otherwise
    // deadlock.
    due.swap(posted_);
  }
  for (const Action& action : due) action();
}

}  // namespace platform
