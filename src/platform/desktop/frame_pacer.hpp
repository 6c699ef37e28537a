#pragma once

#include <chrono>

namespace platform {

/// Keeps the game at 60 steps a second on any display. Each frame: `wait()`, run that many steps, draw.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::nanoseconds step{16'666'667};
  /// After a longer stall the game goes on from where it was, rather than race to catch up.
  static constexpr int mostSteps = 5;

  explicit FramePacer(Time start = std::chrono::steady_clock::now()) : due_(start) {}

  /// Sleeps until a step is due, and gives the number of steps to run: at least one.
  int wait();

  /// When the next step is due.
  Time due() const { return due_; }
  /// Takes the steps to run at `now`.
  int take(Time now);

 private:
  Time due_;
};

}  // namespace platform
