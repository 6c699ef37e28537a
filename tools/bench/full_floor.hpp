#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.hpp"
#include "playtest/driver.hpp"

namespace enemies {
class EnemyBase;
}

namespace bench {

/// The tower's top floor at its busiest: as many enemies as its live cap allows, of every kind that the floor
/// sends, refilled as they fall, around a hero in the red set who plays himself, casts, and cannot fall.
class FullFloor {
 public:
  static constexpr int topFloor = 19;
  /// The tower's live cap.
  static constexpr std::size_t crowdSize = 40;

  explicit FullFloor(playtest::Driver& driver);

  /// Brings on at most one enemy for each that is missing, as the floor's streams do, and plays one frame.
  void step();
  /// Plays until the crowd is whole.
  void fill();
  /// Empty while the floor is still the staged one: no wave has ended, and the hero stands.
  std::string fault() const;

  /// The staged enemies that are alive.
  int enemiesAlive() const;

 private:
  playtest::Driver& driver_;
  std::vector<std::string> kinds_;
  std::vector<engine::Ref<enemies::EnemyBase>> crowd_;
  std::size_t next_ = 0;
};

}  // namespace bench
