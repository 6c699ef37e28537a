/*
 * Turns a table of levels and tower floors into the text of two content files, one with maps and
 * one with rewards. Each row gets its waves either from its own list or from random draws that are
 * seeded by the map's name, so the same table gives the same text every time. Tower floors take
 * the campaign's waves and rearrange their enemies by tier. Failures are thrown with the row's
 * name in front, and the result is returned as text by path; nothing is written here.
 */
#include "maps/expansion.hpp"

#include <fmt/format.h>

#include <set>

#include "enemies/enemy.hpp"
#include "engine/audio/audio_device.hpp"
#include "maps/map_text.hpp"
#include "maps/wave_generator.hpp"
#include "menus/level_rules.hpp"

namespace maps {
namespace {

using battle::Tier;
using battle::Wave;

GeneratorMap::Result muster(const Squad& squad, const TierOf& tierOf) {
  GeneratorMap::Result wave;
  for (const std::string& name : squad.names) enlist(wave, name, tierOf(name));
  return wave;
}

GeneratorMap generatorFor(const Row& row, const Pace& pace, const TierOf& tierOf) {
  GeneratorMap generator;
  generator.levelMap = generator.levelEnemy = row.power;
  const auto kinds = [&](Tier tier) -> std::vector<std::string>& {
    // The lists are named one step apart from the tiers: god goes to NameEHard, hard to
    // NameENormal and everything else to NameEEasy.
    return tier == Tier::god    ? generator.NameEHard
           : tier == Tier::hard ? generator.NameENormal
                                : generator.NameEEasy;
  };
  for (const std::string& name : row.roster.names) kinds(tierOf(name)).push_back(name);
  // Keeps a tier as often as the pace lists it, but drops those for which the roster has nobody,
  // so that no draw falls on an empty list.
  std::ranges::copy_if(pace.tiers, std::back_inserter(generator.OriRateEnemy),
                       [&](int tier) { return !kinds(static_cast<Tier>(tier)).empty(); });
  // Half an enemy short, so that no rounding decides whether one more comes.
  const auto share = [&](float weight) {
    // A weight of 3 becomes 2.5 times the cost of one unit, expressed as a fraction of the level's
    // whole experience.
    return (weight - 0.5f) * generator.unitCost() / generator.ExpLevel();
  };
  generator.ScaleExpLevel1 = share(pace.weights[0]);
  generator.ScaleExpLevel2 = share(pace.weights[1]);
  // A row with a finale gets no third share, because campaignWaves appends the finale itself.
  generator.ScaleExpLevel3 = row.finale.names.empty() ? share(pace.weights[2]) : 0;
  return generator;
}

bool showsAll(const std::vector<Wave>& waves, const Squad& roster) {
  // A set, so a name listed twice in the roster needs to appear only once.
  std::set<std::string> missing(roster.names.begin(), roster.names.end());
  for (const Wave& wave : waves) {
    for (const std::string& name : wave.enemies()) missing.erase(name);
  }
  return missing.empty();
}

/// Draws until every kind of the roster appears.
std::vector<Wave> drawWaves(const Row& row, const Pace& pace, const TierOf& tierOf, std::uint64_t seed) {
  constexpr int attempts = 1000;
  battle::WaveManager map;
  GeneratorMap generator = generatorFor(row, pace, tierOf);
  generator.w = &map;
  // Made once and carried through the attempts: each draw differs from the last, yet the same seed
  // always ends at the same waves.
  engine::Random random(seed);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    generator.GeneratiorMap(random);
    if (showsAll(map.listWave, row.roster)) return map.listWave;
  }
  throw std::invalid_argument("the pace leaves no room for the whole roster");
}

const Pace& paceOf(const LevelTable& table, const Row& row) {
  // The reference returned points into the table, which has to outlive it.
  const auto found = std::ranges::find(table.paces, row.pace, [](const auto& entry) { return entry.first; });
  if (found == table.paces.end()) throw std::invalid_argument(fmt::format("there is no pace '{}'", row.pace));
  return found->second;
}

/// A seed that depends on a map's name alone (FNV-1a), so that changing one row changes one map.
std::uint64_t seedOf(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  // The cast keeps letters beyond ASCII from being sign-extended where char is signed, so the hash
  // is the same on every platform. The multiplication wraps at 64 bits, as unsigned arithmetic
  // does.
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
  return hash;
}

/// Runs the expansion of one row, and names the row in what goes wrong.
template <class Function>
void forRow(const std::string& name, Function function) {
  try {
    function();
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", name, failure.what()));
  }
}

}  // namespace

TierOf tiersFrom(engine::Content& content) {
  struct Stage {
    explicit Stage(engine::Content& content) : world(content, audio, {.alive = false}) {}

    engine::SilentAudio audio;
    engine::World world;
  };
  // Shared ownership keeps the world alive as long as any copy of the returned function, and lets
  // the copies use one world instead of building their own.
  return [stage = std::make_shared<Stage>(content)](const std::string& name) {
    engine::Pool& pool = stage->world.pool("enemy");
    engine::Object& enemy = pool.spawn(name);
    const core::BaseEnemy* stats = enemy.get<enemies::EnemyBase>().baseEnemy;
    // Returned before the check, so that a kind without a tier does not leave its enemy behind.
    // The stats are still read afterwards and so must not depend on the enemy being spawned.
    pool.despawn(enemy);
    if (!stats) throw std::invalid_argument(name + " has no tier");
    // The tier is kept in the experience field: its whole part is the number of the Tier.
    return static_cast<Tier>(static_cast<int>(stats->exp));
  };
}

std::vector<Wave> campaignWaves(const Row& row, const Pace& pace, const TierOf& tierOf, std::uint64_t seed) {
  // Listed waves replace the drawn ones completely; the pace then still supplies the timing below.
  std::vector<Wave> waves = row.waves.empty() ? drawWaves(row, pace, tierOf, seed) : std::vector<Wave>{};
  const auto append = [&](const Squad& squad) {
    // The index is the number of waves so far, so after three drawn waves a finale gets index 3.
    waves.push_back(roadWave(static_cast<int>(waves.size()), muster(squad, tierOf)));
  };
  std::ranges::for_each(row.waves, append);
  if (!row.finale.names.empty()) append(row.finale);
  // The first wave opens where the hero arrives, so that the fight starts at once.
  const float start = waves.front().MinPosCam;
  // The start was copied beforehand because the first pass sets that wave's own position to zero.
  // Waves at 10 and 30 with a leeway of 5 end up as 0 to 5 and 20 to 25.
  for (Wave& wave : waves) {
    if (wave.countMission == 0) throw std::invalid_argument("a wave without enemies can never end");
    wave.delayTime = pace.delay;
    wave.TimeRateEnemy = pace.interval;
    wave.MinPosCam -= start;
    wave.MaxPosCam = wave.MinPosCam + pace.leeway;
  }
  return waves;
}

std::vector<Wave> towerWaves(const Row& row, const Pace& pace, const TierOf& tierOf, std::uint64_t seed) {
  std::vector<Wave> waves;
  for (const Wave& listed : campaignWaves(row, pace, tierOf, seed)) {
    // Positions along the road mean nothing in the tower, so every wave gets the same range,
    // centred on zero.
    Wave& wave = waves.emplace_back(
        Wave{.MinPosCam = -pace.leeway / 2, .MaxPosCam = pace.leeway / 2, .delayTime = pace.delay});
    // The heavier a tier, the later it starts and the slower it comes.
    for (const auto& [list, weight] :
         {std::pair{listed.ListE, 1.f}, {listed.ListEH, 2.f}, {listed.ListEG, 4.f}}) {
      // With an interval of 2, the three lists start at 0, 2 and 6 and then send an enemy every 2,
      // 4 and 8. A list without enemies gets no entry.
      if (!list.empty())
        wave.listEnemyInWaves.push_back({pace.interval * (weight - 1), pace.interval * weight, list});
    }
  }
  return waves;
}

std::map<std::string, std::string> expand(const LevelTable& table, const TierOf& tierOf) {
  std::string maps(generatedHeader), rewards(generatedHeader);
  for (const auto& [mode, rows] : table.levels) {
    for (const auto& [number, row] : rows) {
      const std::string name = mode + number;
      forRow(name, [&] {
        const std::optional<core::Level> level = core::parseLevel("map" + name);
        // The mode and the number together have to form a known map name, so a misspelt mode in
        // the table stops here.
        if (!level) throw std::invalid_argument("there is no such level");
        const std::string title = table.worlds.at(level->world()) + " " + menus::levelLabel(level->number);
        maps += mapText("map" + name, {title, number, mode, row.power, "rewaredNormal: data/rewards/" + name},
                        campaignWaves(row, paceOf(table, row), tierOf, seedOf(name)));
        rewards += levelRewardText(name, row, table.dropFalloff);
      });
    }
  }
  for (const auto& [number, row] : table.tower) {
    const std::string name = "tower" + number;
    forRow(name, [&] {
      rewards += floorRewardText(name, row);
      // Leaves only this row's function. Floors above the built ones still have their reward text,
      // but get no map and no reward for kills.
      if (std::stoi(number) > core::builtTowerFloors) return;
      rewards += fmt::format("{}kills: {{scaleExp: {:g}}}\n", name, row.exp);
      const std::string fields = fmt::format(
          "rewaredTowers: data/rewards/{0}\n    rewaredNormal: data/rewards/{0}kills\n    timeCountDown: {1}",
          name, table.towerClock);
      maps += mapText(name, {table.towerTitle + " " + number, number, "tower", row.power, fields},
                      towerWaves(row, paceOf(table, row), tierOf, seedOf(name)));
    });
  }
  return {{"templates/map/index.yaml", maps}, {"data/rewards/index.yaml", rewards}};
}

}  // namespace maps
