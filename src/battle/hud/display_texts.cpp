#include "battle/hud/display_texts.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/numbers.hpp"

namespace battle {

std::string missionText(int kind, int kills, int needed) {
  constexpr int everyKind = 1000;
  return fmt::format("Kill {} Enemies: {}/{} {}", kind == everyKind ? "All" : std::to_string(kind), kills, needed,
                     kills == needed ? "Complete!" : "");
}

std::string clockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string healthText(float health, float fullHealth) {
  return fmt::format("HP: {}/{}", core::compact(std::max(health, 0.f)), core::compact(fullHealth));
}

}  // namespace battle
