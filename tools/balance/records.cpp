/*
 * Names maps and saves, reads those names back, and sums up a career's battles by the map they
 * were fought for. Writing and reading a name must change together, since a resumed run learns its
 * seed and map from the name alone.
 */
#include "balance/records.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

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

// A replay counts towards its goal, not the map it was fought on: a lost attempt, a replay and a
// won attempt make three battles. The pointers lead into `battles` and hold only until that list
// changes.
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

std::string gateSave(std::uint64_t seed, const Map& gate, int attempt) {
  return fmt::format("{} {} try {}", seed, gate.name(), attempt);
}

std::optional<Map> parseMap(const std::string& name) {
  static const std::regex form(R"((\w+) (\d{1,3}))");
  std::smatch parts;
  if (!std::regex_match(name, parts, form)) return std::nullopt;
  const std::optional<core::Mode> mode = core::parseMode(parts[1].str());
  // "tower" is no mode, so an empty mode is accepted for that word alone.
  if (!mode && parts[1].str() != "tower") return std::nullopt;
  return Map{mode, std::stoi(parts[2].str())};
}

std::optional<std::pair<std::uint64_t, Map>> readGateSave(const std::string& name) {
  // At most 19 digits always fit the 64-bit seed, so the conversion below can't overflow.
  static const std::regex form(R"((\d{1,19}) (\w+ \d+) try \d+)");
  std::smatch parts;
  if (!std::regex_match(name, parts, form)) return std::nullopt;
  const std::optional<Map> map = parseMap(parts[2].str());
  if (!map) return std::nullopt;
  return std::pair{std::stoull(parts[1].str()), *map};
}

int Career::battlesFor(std::optional<core::Mode> mode) const {
  return static_cast<int>(std::ranges::count_if(
      battles, [&](const Battle& battle) { return !isTrial(battle) && battle.goal.mode == mode; }));
}

}  // namespace balance
