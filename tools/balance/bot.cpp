#include "balance/bot.hpp"

#include <fmt/core.h>

#include <array>

#include "balance/fight.hpp"
#include "balance/shopping.hpp"
#include "core/loading_screen.hpp"
#include "menus/level_start/stamina.hpp"
#include "menus/tower/tower_data.hpp"
#include "playtest/shortcuts.hpp"

namespace balance {
namespace {

namespace fs = std::filesystem;
using core::Mode;
using menus::StaminaControl;
using Tell = std::function<void(const Battle&)>;

/// The defeats on one map after which the bot gives up.
constexpr int patience = 15;
constexpr int levelsBetweenClimbs = 5;

/// A battle for a copy of the hero, as he was when he first reached a map.
struct Trial {
  Purpose purpose;
  Map reached, map;
};

std::vector<Trial> trialsOnReaching(const Map& reached) {
  std::vector<Trial> trials;
  if (!reached.mode || reached.mode == Mode::easy) return trials;
  if (reached == Map{Mode::normal, 1}) trials.push_back({Purpose::idling, reached, reached});
  if (reached.mode == Mode::normal && (reached.number == 1 || reached.number % levelsBetweenClimbs == 0))
    trials.push_back({Purpose::easier, reached, {Mode::easy, reached.number}});
  if (reached.number == 1 && reached.mode != core::modes.back()) {
    const Mode next = core::modes.at(static_cast<std::size_t>(*reached.mode) + 1);
    trials.push_back({Purpose::overreach, reached, {next, 1}});
  }
  return trials;
}

fs::path saveFor(const Plan& plan, const Trial& trial) {
  return plan.folder / fmt::format("{} at {}", trial.map.name(), trial.reached.name());
}

/// The difficulties in the order that the bot climbs them; "easy" comes after them all.
constexpr std::array ladderModes{Mode::normal, Mode::hard, Mode::god, Mode::hellgate};
/// Where a new career starts.
constexpr Map ladderStart{Mode::normal, 1};

/// The last level before this map that ends in no boss: what the bot replays after a defeat here.
std::optional<Map> groundBefore(const Map& map) {
  std::optional<Map> ground;
  for (const Mode mode : ladderModes) {
    for (const Map& earlier : mapsOf(mode)) {
      if (earlier == map) return ground;
      if (!earlier.endsInBoss()) ground = earlier;
    }
  }
  return ground;
}

/// A plain player: he takes the levels in order, replays the last one he won after each defeat, and now and
/// then climbs the tower until he falls.
class Bot {
 public:
  Bot(const Plan& plan, const Tell& tell)
      : plan_(plan), tell_(tell), driver_({.dataFolder = plan.folder / "career", .seed = plan.seed}) {}

  /// Gives the trials that he has left saves for.
  std::vector<Trial> play(const Map& start) {
    playtest::enterMenu(driver_);
    // A save at a gate was kept after he had spent all he could.
    if (start == ladderStart) spendEverything();
    trainingGround_ = groundBefore(start);
    for (const Mode mode : ladderModes) {
      for (const Map& map : mapsOf(mode)) {
        if (mode < *start.mode || (mode == *start.mode && map.number < start.number)) continue;
        keepSavesFor(map);
        if (!overcome(map)) return trials_;
        if (!map.endsInBoss()) trainingGround_ = map;
        if (map.number % levelsBetweenClimbs == 0) climb();
      }
      if (mode == plan_.through && mode != core::modes.back()) {
        // The door of the next difficulty is tried even where he stops before it.
        keepSavesFor({core::modes.at(static_cast<std::size_t>(mode) + 1), 1});
        return trials_;
      }
    }
    while (const std::optional<Map> floor = nextFloor()) {
      if (!overcome(*floor)) break;
    }
    for (const Map& map : mapsOf(Mode::easy)) overcome(map);
    return trials_;
  }

 private:
  void keepSavesFor(const Map& reached) {
    driver_.settings().flush();
    for (const Trial& trial : trialsOnReaching(reached)) {
      fs::copy(plan_.folder / "career", saveFor(plan_, trial), fs::copy_options::recursive);
      trials_.push_back(trial);
    }
  }

  bool overcome(const Map& goal) {
    for (int defeats = 0; defeats < patience; ++defeats) {
      const bool gate = goal.endsInBoss() || (goal.mode && goal.number == 1);
      if (!plan_.gates.empty() && gate) keepGate(goal, defeats + 1);
      if (fight(Purpose::attempt, goal, goal)) return true;
      if (trainingGround_) fight(Purpose::replay, *trainingGround_, goal);
    }
    return false;
  }

  void keepGate(const Map& gate, int attempt) {
    driver_.settings().flush();
    fs::copy(plan_.folder / "career", plan_.gates / gateSave(plan_.seed, gate, attempt),
             fs::copy_options::recursive);
  }

  void climb() {
    while (const std::optional<Map> floor = nextFloor()) {
      if (!fight(Purpose::attempt, *floor, *floor)) return;
    }
  }

  /// The lowest floor not yet won, if the tower is open.
  std::optional<Map> nextFloor() {
    const int floor = menus::TowerBase::Instance->listItemTower.indexTower;
    const bool open = driver_.settings().get(core::keys::levelnv) >= menus::towerPlayerLevel;
    if (!open || floor >= core::builtTowerFloors) return std::nullopt;
    return Map{std::nullopt, floor + 1};
  }

  /// From the menu into a battle, and back to spend what it paid.
  bool fight(Purpose purpose, const Map& map, const Map& goal) {
    if (map.mode && driver_.settings().get(core::keys::unlocklevel(*map.mode)) < map.number)
      throw std::runtime_error(map.name() + " is still locked");
    if (!StaminaControl::Instance->pay(map.mode ? StaminaControl::levelCost : StaminaControl::floorCost))
      throw std::runtime_error("the stamina has not come back");
    const int errorsBefore = driver_.errors();
    enterMap(driver_, map);
    Battle battle = watchBattle(driver_);

    restAndGoHome();
    if (map.mode) openChests(map.level());
    wearTheBest();
    const Receipt receipt = spendEverything();

    battle.seed = plan_.seed;
    battle.purpose = purpose;
    battle.map = map;
    battle.goal = goal;
    battle.purchases = receipt.purchases;
    battle.goldHasUse = receipt.goldHasUse;
    battle.errors = driver_.errors() - errorsBefore;
    tell_(battle);
    return battle.won;
  }

  /// Stamina comes back at a point for each whole minute. A player who lacks it puts the game away in the
  /// menu and comes back later, and the game counts the time that he was away when it is back in front.
  void restAndGoHome() {
    core::LoadingControl::Instance->goTo(core::scenes::menu);
    driver_.waitForScene(core::scenes::menu);
    const int lacking = StaminaControl::floorCost - StaminaControl::Instance->Stamina;
    if (lacking <= 0) return;
    driver_.game().setPaused(true);
    driver_.clock.advance(std::chrono::minutes{lacking + 1});
    driver_.game().setPaused(false);
    driver_.step();
  }

  const Plan& plan_;
  const Tell& tell_;
  playtest::Driver driver_;
  std::optional<Map> trainingGround_;  ///< What he replays.
  std::vector<Trial> trials_;
};

Battle fightTrial(const Plan& plan, const Trial& trial) {
  playtest::Driver driver({.dataFolder = saveFor(plan, trial), .seed = plan.seed});
  enterMap(driver, trial.map, trial.purpose != Purpose::idling);
  Battle battle = watchBattle(driver);
  battle.seed = plan.seed;
  battle.purpose = trial.purpose;
  battle.map = trial.map;
  battle.goal = trial.reached;
  battle.errors = driver.errors();
  return battle;
}

}  // namespace

void playCareer(const Plan& plan, const Tell& tell) {
  fs::remove_all(plan.folder);
  Map start = ladderStart;
  if (plan.resume.empty()) {
    fs::create_directories(plan.folder / "career");
  } else {
    const auto gate = readGateSave(plan.resume.filename().string());
    if (!gate || !gate->second.mode)
      throw std::runtime_error(plan.resume.string() + " is no save kept at a gate");
    start = gate->second;
    fs::create_directories(plan.folder);
    fs::copy(plan.resume, plan.folder / "career", fs::copy_options::recursive);
  }
  const std::vector<Trial> trials = Bot(plan, tell).play(start);
  for (const Trial& trial : trials) tell(fightTrial(plan, trial));
  fs::remove_all(plan.folder);
}

}  // namespace balance
