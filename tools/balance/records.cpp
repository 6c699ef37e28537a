#include "balance/records.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace balance {

std::string Map::name() const { return fmt::format("{} {}", mode ? core::modeWord(*mode) : "tower", number); }

std::vector<Map> mapsOf(std::optional<core::Mode> mode) {
  std::vector<Map> maps;
  const int count = mode ? core::levelsPerMode : core::builtTowerFloors;
  for (int number = 1; number <= count; ++number) maps.push_back({mode, number});
  return maps;
}

std::vector<Map> allMaps() {
  std::vector<Map> maps;
  for (const core::Mode mode : core::modes) std::ranges::copy(mapsOf(mode), std::back_inserter(maps));
  std::ranges::copy(mapsOf(std::nullopt), std::back_inserter(maps));
  return maps;
}

Passage Career::passage(const Map& map) const {
  Passage passage;
  for (const Battle& battle : battles) {
    if (isTrial(battle) || battle.goal != map) continue;
    ++passage.battles;
    if (!passage.first) passage.first = &battle;
    if (battle.purpose == Purpose::attempt && battle.won) passage.win = &battle;
  }
  return passage;
}

int Career::battlesFor(std::optional<core::Mode> mode) const {
  return static_cast<int>(std::ranges::count_if(
      battles, [&](const Battle& battle) { return !isTrial(battle) && battle.goal.mode == mode; }));
}

}  // namespace balance
