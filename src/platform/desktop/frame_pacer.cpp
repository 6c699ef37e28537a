#include "platform/desktop/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace platform {

int FramePacer::wait() {
  std::this_thread::sleep_until(due_);
  return take(std::max(due_, std::chrono::steady_clock::now()));
}

int FramePacer::take(Time now) {
  if (now < due_) return 0;
  // An extra step runs only once it is half a step overdue. Without that slack, a display at nearly our rate
  // would hover at the edge for seconds, and its jitter would give two steps, then none, then two.
  const auto steps = 1 + std::max(now - due_ - step / 2, Time::duration::zero()) / step;
  if (steps > mostSteps) {
    due_ = now + step;
    return mostSteps;
  }
  due_ += steps * step;
  return static_cast<int>(steps);
}

}  // namespace platform
