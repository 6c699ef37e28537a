#pragma once

#include <string>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {
class World;
}

namespace playtest {

struct ActorInfo {
  bool hero;
  std::string name;  ///< Of its template.
  std::string type;
  float x, y;
  std::string state, clip;
  float hp, maxHp;
  engine::Rect bounds;  ///< In the world, of what is drawn of its figure.
};

/// The hero, then the active enemies.
std::vector<ActorInfo> actors(engine::World& world);

}  // namespace playtest
