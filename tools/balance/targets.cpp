#include "balance/targets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>

namespace balance {
namespace {

using core::Mode;

/// How one seed did against one target.
struct Finding {
  bool met;
  std::string figure;
};

/// The lowest and the highest of some measure, and the maps that have them.
class Extremes {
 public:
  void add(const Map& map, float value) { samples_.push_back({map, value}); }

  Finding within(float lowest, float highest) const {
    if (samples_.empty()) return {false, "never measured"};
    const auto [low, high] = std::ranges::minmax(samples_, {}, &Sample::value);
    return {
        low.value >= lowest && high.value <= highest,
        fmt::format("{:.3g} ({}) to {:.3g} ({})", low.value, low.map.name(), high.value, high.map.name())};
  }

 private:
  struct Sample {
    Map map;
    float value;
  };
  std::vector<Sample> samples_;
};

auto battlesOf(const Career& career, Purpose purpose) {
  return career.battles |
         std::views::filter([purpose](const Battle& battle) { return battle.purpose == purpose; });
}

/// The levels that are played in order, by a hero who grows with them. "easy" is open whole from the start.
std::vector<Map> ladder() {
  std::vector<Map> maps = allMaps();
  std::erase_if(maps, [](const Map& map) { return !map.mode || map.mode == Mode::easy; });
  return maps;
}

Finding firstLevel(const Career& career) {
  const Battle* first = career.passage({Mode::normal, 1}).first;
  if (!first || !first->won) return {false, "lost"};
  return {first->seconds >= 30 && first->seconds <= 75, fmt::format("{} s", first->seconds)};
}

Finding idleHero(const Career& career) {
  auto trials = battlesOf(career, Purpose::idling);
  if (trials.empty()) return {false, "not tried"};
  return {!trials.front().won, fmt::format("over in {} s", trials.front().seconds)};
}

/// Only a slog is guarded against. A floor under it (36 battles, a defeat at each boss and the replay after
/// it) held no more than the bosses' defeats in place, which their own target now asks for as the hardest
/// fight of each world instead.
constexpr int longestNormal = 120;

Finding lengthOfNormal(const Career& career) {
  const int battles = career.battlesFor(Mode::normal);
  const bool finished = career.passage({Mode::normal, core::levelsPerMode}).win;
  return {finished && battles <= longestNormal, finished ? std::to_string(battles) : "unfinished"};
}

Finding noWall(const Career& career) {
  Extremes battles;
  for (const Map& map : mapsOf(Mode::normal))
    battles.add(map, static_cast<float>(career.passage(map).battles));
  return battles.within(1, 8);
}

/// How a first try left the hero: a defeat left him nothing.
float healthAfterFirstTry(const Passage& passage) {
  return passage.first->won ? passage.first->healthLeft : 0;
}

/// A boss's first try is lost, or won with less health left than the first try of any other level of its
/// world left the hero: however steadily he grows, the boss stands in his way more than anything before it.
Finding bossesAreHardest(const Career& career) {
  bool met = true;
  std::vector<std::string> figures;
  for (int world = 0; world < core::worldsPerMode; ++world) {
    const Map boss{Mode::normal, (world + 1) * core::levelsPerWorld};
    const Passage atBoss = career.passage(boss);
    if (!atBoss.first) return {false, boss.name() + " unplayed"};
    // The level of the world that left him least, above all health to begin with.
    float least = 2;
    Map hardest = boss;
    for (int number = world * core::levelsPerWorld + 1; number < boss.number; ++number) {
      const Map map{Mode::normal, number};
      const Passage passage = career.passage(map);
      if (!passage.first) return {false, map.name() + " unplayed"};
      if (healthAfterFirstTry(passage) < least) {
        least = healthAfterFirstTry(passage);
        hardest = map;
      }
    }
    if (!atBoss.first->won) {
      figures.push_back(boss.name() + " lost");
      continue;
    }
    const float left = healthAfterFirstTry(atBoss);
    met = met && left < least;
    figures.push_back(fmt::format("{} won with {:.0f}% ({:.0f}% at {})", boss.name(), left * 100, least * 100,
                                  hardest.name()));
  }
  return {met, fmt::format("{}", fmt::join(figures, ", "))};
}

/// The hero's level as he first came to each map of a difficulty, and then once its last was won. Empty if he
/// did not finish it.
std::vector<int> levelsAlong(const Career& career, Mode mode) {
  std::vector<int> levels;
  for (const Map& map : mapsOf(mode)) {
    const Passage passage = career.passage(map);
    if (!passage.win) return {};
    levels.push_back(passage.first->heroLevel);
  }
  levels.push_back(career.passage({mode, core::levelsPerMode}).win->levelAfter);
  return levels;
}

/// The most maps in a row that the hero played without gaining a level: at most two in "normal", where each
/// level costs little, and four in the difficulties after it.
Finding steadyGrowth(const Career& career) {
  bool met = true;
  std::vector<std::string> figures;
  for (const Mode mode : {Mode::normal, Mode::hard, Mode::god, Mode::hellgate}) {
    const int allowed = mode == Mode::normal ? 2 : 4;
    const std::vector<int> levels = levelsAlong(career, mode);
    if (levels.empty()) return {false, fmt::format("{} unfinished", core::modeWord(mode))};
    int longest = 0, from = 1;
    for (std::size_t first = 0; first + 1 < levels.size(); ++first) {
      std::size_t last = first;
      while (last + 1 < levels.size() && levels[last + 1] == levels[first]) ++last;
      if (static_cast<int>(last - first) > longest) {
        longest = static_cast<int>(last - first);
        from = static_cast<int>(first) + 1;
      }
    }
    met = met && longest <= allowed;
    figures.push_back(longest == 0 ? fmt::format("{} always", core::modeWord(mode))
                                   : fmt::format("{} {} from {}", core::modeWord(mode), longest, from));
  }
  return {met, fmt::format("{}", fmt::join(figures, ", "))};
}

/// The levels whose win must show a bonus worth seeing: those of the first world before its boss. Beyond them
/// a map's kills pay many times its level's own experience, since they grow with the cube of the level's
/// number and the bonus with its square (and in the later difficulties from a far higher number): there, a
/// bonus of a tenth of a level would ask each map to pay several levels, and a boss to lift the hero as far
/// again.
constexpr int levelsWithAVisibleBonus = core::levelsPerWorld - 1;

/// The bonus of each won level of "normal" 1 to 9, against what the hero's next level needs.
Finding bonusWorthSeeing(const Career& career) {
  float least = std::numeric_limits<float>::infinity();
  Map meanest{Mode::normal, 1};
  for (int number = 1; number <= levelsWithAVisibleBonus; ++number) {
    const Map map{Mode::normal, number};
    const Battle* win = career.passage(map).win;
    if (!win) return {false, map.name() + " not won"};
    if (const float share = win->levelBonus / win->nextLevelNeeds; share < least) {
      least = share;
      meanest = map;
    }
  }
  return {least >= 0.1f, fmt::format("at least {:.3f} ({})", least, meanest.name())};
}

/// Beyond normal 9, where the bonus in brackets can't be a tenth of a level, what the win panel shows in all
/// (its kills and its bonus) still is: the win of each level, against what the hero's next level then needs.
Finding winWorthSeeing(const Career& career) {
  float least = std::numeric_limits<float>::infinity();
  std::optional<Map> meanest;
  for (const Map& map : ladder()) {
    if (map.mode == Mode::normal && map.number <= levelsWithAVisibleBonus) continue;
    const Battle* win = career.passage(map).win;
    if (!win) continue;  // Never won: the targets of the difficulties' ends say so.
    if (const float share = win->experience / win->nextLevelNeeds; share < least) {
      least = share;
      meanest = map;
    }
  }
  if (!meanest) return {false, "no level won beyond normal 9"};
  return {least >= 0.1f, fmt::format("at least {:.3f} ({})", least, meanest->name())};
}

Finding unlocks(const Career& career) {
  constexpr std::array<bool (*)(const Battle&), 4> milestones{
      [](const Battle& battle) { return battle.skills >= 2; },
      [](const Battle& battle) { return battle.skills >= 3; },
      [](const Battle& battle) { return !battle.map.mode; },
      [](const Battle& battle) { return battle.winged; }};
  std::vector<int> levelsWon;
  for (const auto reached : milestones) {
    const auto first = std::ranges::find_if(career.battles, reached);
    const auto isLevelWon = [](const Battle& battle) {
      return battle.purpose == Purpose::attempt && battle.won && battle.map.mode;
    };
    if (first == career.battles.end()) return {false, "not all"};
    levelsWon.push_back(static_cast<int>(std::count_if(career.battles.begin(), first, isLevelWon)));
  }
  return {std::ranges::max(levelsWon) < core::levelsPerMode,
          fmt::format("after levels {}", fmt::join(levelsWon, ", "))};
}

Finding goldHasUse(const Career& career) {
  const auto idle = std::ranges::find(career.battles, false, &Battle::goldHasUse);
  return idle == career.battles.end() ? Finding{true, "always"}
                                      : Finding{false, "not after " + idle->map.name()};
}

/// Over the ladder alone: the tower pays no gold, and "easy" is played last, by a hero far beyond it.
Finding goldSuffices(const Career& career) {
  int drought = 0, longest = 0;
  for (const Battle& battle : career.battles) {
    if (isTrial(battle) || !battle.map.mode || battle.map.mode == Mode::easy) continue;
    drought = battle.purchases > 0 ? 0 : drought + 1;
    longest = std::max(longest, drought);
  }
  return {longest < 5, fmt::format("at most {} in a row", longest)};
}

/// Read from the battle that won the map, which met all its enemies: a first try lost early in the first wave
/// has met only the few that came first, and the median of those is no measure of the level.
Finding blows(const Career& career) {
  Extremes blows;
  for (const Map& map : ladder()) {
    const Passage passage = career.passage(map);
    if (const Battle* seen = passage.win ? passage.win : passage.first)
      blows.add(map, std::ceil(seen->blows));
  }
  return blows.within(2, 10);
}

Finding bossFights(const Career& career) {
  Extremes seconds;
  for (const Map& map : ladder()) {
    const Battle* win = career.passage(map).win;
    if (win && map.endsInBoss()) seconds.add(map, static_cast<float>(win->lastWaveSeconds));
  }
  return seconds.within(25, 90);
}

/// A hero who comes through both nearly whole can take one bite more on "easy" by luck alone: at level 1 a
/// thornback's bite is a twentieth of his health, and who does not dodge it is no sign of a harder
/// difficulty.
constexpr float oneBite = 0.05f;

Finding easyIsGentler(const Career& career) {
  int trials = 0, gentler = 0;
  for (const Battle& easy : battlesOf(career, Purpose::easier)) {
    ++trials;
    if (easy.won && easy.healthLeft + oneBite >= career.passage(easy.goal).first->healthLeft) ++gentler;
  }
  return {trials > 0 && gentler == trials, fmt::format("{} of {}", gentler, trials)};
}

Finding outOfReach(const Career& career) {
  constexpr int laterModes = 3;
  const auto lost = std::ranges::count(battlesOf(career, Purpose::overreach), false, &Battle::won);
  return {lost == laterModes, fmt::format("{} of {} lost", lost, laterModes)};
}

Finding allFinished(const Career& career) {
  const std::vector<Map> maps = allMaps();
  const auto won = std::ranges::count_if(maps, [&](const Map& map) { return career.passage(map).win; });
  const auto battles = std::ranges::count(career.battles, false, isTrial);
  return {won == std::ssize(maps), fmt::format("{} maps in {} battles", won, battles)};
}

Finding noErrors(const Career& career) {
  int errors = 0;
  for (const Battle& battle : career.battles) errors += battle.errors;
  return {errors == 0, std::to_string(errors)};
}

struct Target {
  const char* name;
  Finding (*measure)(const Career&);
};

constexpr std::array targets{
    Target{"Normal 1 is won at the first try, in 30 to 75 s", firstLevel},
    Target{"A hero who does nothing loses it", idleHero},
    Target{"Normal takes at most 120 battles", lengthOfNormal},
    Target{"None of its levels takes more than 8", noWall},
    Target{"Each of its bosses is its world's hardest fight", bossesAreHardest},
    Target{"The hero gains a level in every 3 maps of normal and every 5 of the rest", steadyGrowth},
    Target{"A win of normal 1 to 9 shows a bonus of a tenth of the next level", bonusWorthSeeing},
    Target{"Every later win shows a tenth of the next level in all", winWorthSeeing},
    Target{"Skill 2, skill 3, the tower and wings come within it", unlocks},
    Target{"Gold is never useless", goldHasUse},
    Target{"Five battles never pass with nothing to buy", goldSuffices},
    Target{"An ordinary enemy takes 2 to 10 blows", blows},
    Target{"A boss fight lasts 25 to 90 s", bossFights},
    Target{"Easy leaves the same hero as much health as normal, but for a bite", easyIsGentler},
    Target{"A difficulty is out of reach from the start of the one before", outOfReach},
    Target{"All five difficulties and the tower are finished", allFinished},
    Target{"The game logs no error", noErrors},
};

}  // namespace

std::vector<Verdict> judge(std::span<const Career> careers) {
  std::vector<Verdict> verdicts;
  for (const Target& target : targets) {
    std::vector<std::string> figures;
    std::vector<std::uint64_t> missedBy;
    for (const Career& career : careers) {
      const Finding finding = target.measure(career);
      if (!finding.met) missedBy.push_back(career.seed);
      figures.push_back(finding.figure);
    }
    verdicts.push_back(
        {target.name, missedBy.empty(), fmt::format("{}", fmt::join(figures, "; ")), std::move(missedBy)});
  }
  return verdicts;
}

}  // namespace balance
