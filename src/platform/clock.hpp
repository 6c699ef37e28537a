#pragma once

#include <algorithm>
#include <chrono>

namespace platform {

/// A moment of wall time. Microseconds reach any date that a text can name; nanoseconds end in 2262.
using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;
/// A span of wall time; `std::chrono::hours` and the like convert to it.
using Seconds = std::chrono::duration<double>;

/// The source of wall time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
};

/// The device's clock.
class SystemClock final : public Clock {
 public:
  TimePoint now() const override {
    return std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now());
  }
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(TimePoint start) : start_(start) {}

  TimePoint now() const override { return start_ + std::chrono::round<TimePoint::duration>(elapsed_); }
  /// Moves the clock, backwards if the span is negative.
  void advance(Seconds span) { elapsed_ = std::clamp(elapsed_ + span, -reach, reach); }

 private:
  static constexpr Seconds reach = std::chrono::years{1000};

  TimePoint start_;
  Seconds elapsed_{0};
};

}  // namespace platform
