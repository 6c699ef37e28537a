#pragma once

#include <array>

#include "playtest/driver.hpp"

namespace enemies {
class EnemyBase;
}

// Ways to play a battle, and to stage one for a test or a picture.
namespace playtest {

/// A simple player: walks up to the nearest enemy with the attack held, gathers what lies about, and walks
/// on.
class Fighter {
 public:
  enum class Hands { keys, touch };

  Fighter(Driver& driver, Hands hands) : driver_(driver), hands_(hands) {}

  /// Decides, and plays one frame.
  void step();
  /// Plays until the condition holds, for at most that many seconds, and lets go; false if it never did.
  bool fightUntil(const std::function<bool()>& condition, float seconds);
  /// Plays until the battle is won or lost.
  bool fightToTheEnd(float seconds = 200);

 private:
  enum Action { left, right, attack, actionCount };

  void hold(Action action, bool down);

  Driver& driver_;
  Hands hands_;
  std::array<bool, actionCount> held_{};
  std::array<engine::Vec2, actionCount> fingers_{};  ///< Where each went down.
};

/// Whether the battle has been won or lost.
bool battleIsOver();
/// Makes the next battle play itself, as its power-up does.
void armAutoPlay(Driver& driver);
/// Prepares the save of a returning player of that level, with the skills that he has by then.
void prepareVeteran(Driver& driver, int level);

/// Stops the map's waves and its clock, and leaves the hero alone on the field.
void holdWaves();
/// Puts an enemy on the field that belongs to no wave.
enemies::EnemyBase& spawnEnemy(Driver& driver, std::string_view name, float x, int level = 1);

}  // namespace playtest
