/*
 * Starts a shooter with an empty shot list and ends the listed shots when it dies.
 */
#include "enemies/shooters/shooter.hpp"

namespace enemies {

void Shooter::Init(float Pos, int l) {
  Walker::Init(Pos, l);
  ListBl.forget();
}

void Shooter::onDeath() {
  Walker::onDeath();
  ListBl.removeAll();
}

}  // namespace enemies
