/*
 * Feeds the frame pacer computed times instead of real ones and counts the game steps it hands
 * out. A simulated minute covers displays slower and faster than the game's 60 steps a second,
 * with a fixed random seed to make every run alike.
 */
#include "platform/desktop/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/random.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// What a minute on a display comes to.
struct Minute {
  int steps = 0;
  int unevenFrames = 0;  ///< Those that ran several steps, or stayed on screen for several refreshes.
};

Minute playAMinute(double hertz) {
  const std::chrono::nanoseconds refresh{std::lround(1e9 / hertz)};
  engine::Random random{1};
  const auto jitter = [&] { return random.range(0, 2000) * 1us; };
  Minute minute;
  FramePacer pacer{FramePacer::Time{}};
  for (std::int64_t shown = 0; shown * refresh < 60s;) {
    // A frame begins at its refresh or when the pacer is due, whichever is later, plus up to 2 ms.
    const auto now = std::max(FramePacer::Time{shown * refresh}, pacer.due()) + jitter();
    const int steps = pacer.take(now);
    // Drawing takes 3 to 5 ms, and the picture appears at the next refresh: at 60 Hz, one ready at
    // 5 ms gives 0 + 1, refresh 1.
    const std::int64_t next = (now + 3ms + jitter()).time_since_epoch() / refresh + 1;
    minute.steps += steps;
    minute.unevenFrames += steps != 1 || next != shown + 1;
    shown = next;
  }
  return minute;
}

}  // namespace

TEST(FramePacer, TheGameRunsAtOneSpeedOnAnyDisplay) {
  for (const double hertz : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
    EXPECT_NEAR(playAMinute(hertz).steps, 3600, 4) << hertz;
  }
}

TEST(FramePacer, ADisplayNearOurRateStumblesOnlyAsOftenAsTheRatesDiffer) {
  // At 59.94 Hz the rates drift apart by 0.06 * 60 = 3.6 frames a minute, hence the limit of 4.
  for (const double hertz : {59.94, 60.0, 60.05}) EXPECT_LE(playAMinute(hertz).unevenFrames, 4) << hertz;
}

TEST(FramePacer, AStallIsNotCaughtUp) {
  const FramePacer::Time start{};
  FramePacer pacer{start};
  // Ten seconds are worth 600 steps; those beyond the limit are dropped, so 1 ms later none is
  // owed.
  EXPECT_EQ(pacer.take(start + 10s), FramePacer::mostSteps);
  EXPECT_EQ(pacer.take(start + 10s + 1ms), 0);
  EXPECT_EQ(pacer.take(start + 10s + 17ms), 1);
}

}  // namespace platform
