#include "balance/targets.hpp"

#include <fmt/format.h>

#include <algorithm>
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

/// A hero who wins every level at the first try but is turned back once by each boss, and replays a level
/// after each defeat, has had a full "normal": each level and a defeat at each boss. A floor above that asked
/// for more defeats than the bosses' own targets want, and hung on whether two of three bosses happened to
/// turn him back twice.
constexpr int shortestNormal = core::levelsPerMode + 2 * core::worldsPerMode;
constexpr int longestNormal = 120;

Finding lengthOfNormal(const Career& career) {
  const int battles = career.battlesFor(Mode::normal);
  const bool finished = career.passage({Mode::normal, core::levelsPerMode}).win;
  return {finished && battles >= shortestNormal && battles <= longestNormal,
          finished ? std::to_string(battles) : "unfinished"};
}

Finding noWall(const Career& career) {
  Extremes battles;
  for (const Map& map : mapsOf(Mode::normal))
    battles.add(map, static_cast<float>(career.passage(map).battles));
  return battles.within(1, 8);
}

Finding bossesResist(const Career& career) {
  std::vector<int> battles;
  for (const Map& map : mapsOf(Mode::normal)) {
    if (map.endsInBoss()) battles.push_back(career.passage(map).battles);
  }
  return {std::ranges::min(battles) > 1, fmt::format("{} battles", fmt::join(battles, ", "))};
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

static_assert(shortestNormal == 36, "the target's name says 36");

constexpr std::array targets{
    Target{"Normal 1 is won at the first try, in 30 to 75 s", firstLevel},
    Target{"A hero who does nothing loses it", idleHero},
    Target{"Normal takes 36 to 120 battles", lengthOfNormal},
    Target{"None of its levels takes more than 8", noWall},
    Target{"Each of its bosses costs a defeat", bossesResist},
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
    bool met = true;
    std::vector<std::string> figures;
    for (const Career& career : careers) {
      const Finding finding = target.measure(career);
      met = met && finding.met;
      figures.push_back(finding.figure);
    }
    verdicts.push_back({target.name, met, fmt::format("{}", fmt::join(figures, "; "))});
  }
  return verdicts;
}

}  // namespace balance
