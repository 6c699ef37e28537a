#include "playtest/actors.hpp"

namespace playtest {

std::vector<ActorInfo> actors(engine::World&) { return {}; }

}  // namespace playtest
