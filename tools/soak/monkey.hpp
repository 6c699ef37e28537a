#pragma once

#include "playtest/driver.hpp"

namespace soak {

/// Plays without sense: random taps, keys, pauses, clock jumps, network changes and window shapes.
class Monkey {
 public:
  Monkey(playtest::Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

  /// Plays about that many frames. Throws at a screen that offers no way on.
  void play(long frames);

 private:
  void act();
  void tapAControl();
  void touchAnywhere();
  void useAKey();
  void disturb();
  bool oneIn(int count) { return random_.range(0, count) == 0; }

  playtest::Driver& driver_;
  engine::Random random_;
  int triesWithoutControls_ = 0;
};

/// The save of a player far into the game, with plenty of everything.
void prepareRichPlayer(playtest::Driver& driver);

}  // namespace soak
