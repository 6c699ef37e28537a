#pragma once

#include <string>
#include <vector>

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
};

/// The hero, then the active enemies.
std::vector<ActorInfo> actors(engine::World& world);

}  // namespace playtest
