/*
 * Runs a map's waves from their opening to the win. A wave opens when the hero walks up to it, or
 * when the tutorial or try mode asks; its spawners then feed in up to three lists side by side.
 * Deaths come back through CheckEnemy(), and enough of them clear the field and unlock the next
 * wave or win the battle. Tower floors go through towerWave() and countTowerKill() instead. Beside
 * all this runs one clock, which kills the hero at zero.
 */
#include "battle/waves/wave_manager.hpp"

#include "battle/battle_camera.hpp"
#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/tutorial/tutorial.hpp"
#include "battle/waves/map_info.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy.hpp"
#include "menus/tower/tower_data.hpp"

namespace battle {
namespace {

using core::GameState;
using core::GameStatesControl;
using core::GameType;

constexpr int timeBudget = 180;
constexpr float slowMotion = 0.2f;
constexpr std::string_view clockRoutine = "CountDownTimme";
/// How far inside the outermost visible place enemies appear.
constexpr float spawnMargin = 1;

GameType gameType() { return GameStatesControl::Instance->gameType; }
bool heroHasFallen() { return GameStatesControl::Instance->gameState == GameState::gameover; }
/// Whether waves open as the hero walks up to them.
bool opensByWalking() { return gameType() == GameType::campaign || gameType() == GameType::endless; }
InitUIPlayerControl& display() { return *InitUIPlayerControl::Instance; }

int timeBonus() { return PlayerControl::Instance ? PlayerControl::Instance->rtValue.TimeBonus : 0; }

}  // namespace

REGISTER_COMPONENT(WaveManager);

void WaveManager::describe(engine::Type<WaveManager>& type) {
  type.field("listWave", &WaveManager::listWave)
      .field("level", &WaveManager::level)
      .field("timeCountDown", &WaveManager::timeCountDown)
      .field("rewaredNormal", &WaveManager::rewaredNormal)
      .field("rewaredTowers", &WaveManager::rewaredTowers);
}

void WaveManager::onLoad() {
  for (const Wave& wave : listWave) {
    for (const std::string& name : wave.enemies()) world().content().blueprint("enemy/" + name);
  }
}

void WaveManager::onCreate() { Instance = this; }

void WaveManager::onStart() {
  preloadEnemies();
  // delEnemy() compares its running count of deaths with these numbers.
  if (gameType() == GameType::campaign) indexdo = drawDropNumbers(listWave, random());
  display().ChangeTitleMap(WaveInfo::Instace->mapName);

  if (core::inTower()) {
    // A floor adds the bonus to the time given by its own data; the other maps replace that time.
    // With a bonus of 20, a campaign level starts at 200 and try mode at 180.
    timeCountDown += timeBonus();
    startRoutine(towerWave());
  } else {
    timeCountDown = timeBudget + (opensByWalking() ? timeBonus() : 0);
  }
  display().ChangeTextTime(timeCountDown);
  // Opens the wave at once, with neither clock nor mission text.
  if (gameType() == GameType::trymode) CreateTry();
}

// Makes the map's enemies behind the loading screen, so that no wave opens with a stutter.
void WaveManager::preloadEnemies() {
  constexpr int mostOfOneKind = 8;
  for (const Wave& wave : listWave) {
    // Counted afresh for each wave, so the pool is asked for one wave's need and not the map's: 12
    // of a kind ask for 8, and 3 ask for 3.
    std::map<std::string, int> counts;
    for (const std::string& name : wave.enemies()) ++counts[name];
    for (const auto& [name, count] : counts)
      world().pool("enemy").reserve(name, std::min(count, mostOfOneKind));
  }
}

void WaveManager::onUpdate() {
  // isCreate keeps an open wave from opening again at every frame. It stays set after the last
  // wave is won, so nothing is opened past the end.
  if (isCreate || !opensByWalking() || listWave.empty()) return;
  if (object().position().x >= wave().MinPosCam) CreateMap();
}

void WaveManager::CreateMap() {
  CreateTry();
  showStage();
  if (!core::inPractice()) StartCountDown();
  display().ChangeMissionText(wave().typeMission, 0, wave().countMission);
}

void WaveManager::CreateTry() {
  GameManager::Instance->go->setActive(false);
  census.forgetLiving();
  countMission = 0;
  isCreate = true;
  confineCamera();
  // Each tier with names gets its own spawner, so a tier held up by the census does not delay the
  // others.
  if (!wave().ListE.empty()) startRoutine(spawner(Tier::normal, wave().ListE));
  if (!wave().ListEH.empty()) startRoutine(spawner(Tier::hard, wave().ListEH));
  if (!wave().ListEG.empty()) startRoutine(spawner(Tier::god, wave().ListEG));
}

void WaveManager::confineCamera() const {
  CameraControl::Instance->minX = wave().MinPosCam;
  CameraControl::Instance->MaxX = wave().MaxPosCam;
}

void WaveManager::showStage() const {
  display().ChangeStageText(currentWave + 1, static_cast<int>(listWave.size()));
}

engine::Routine WaveManager::spawner(Tier tier, std::string list) {
  // Bound before the first wait, because the tutorial moves currentWave on without stopping the
  // spawners. Looked up later, the delays could be those of the next wave.
  const Wave& own = wave();
  co_await engine::seconds(own.delayTime);
  const std::vector<std::string> names = splitNames(list);
  census.beginList(tier, static_cast<int>(names.size()));
  for (const std::string& name : names) {
    while (!census.maySpawn(tier)) co_await engine::seconds(own.TimeRateEnemy);
    census.countSpawn(tier);
    spawn(name);
    co_await engine::seconds(own.TimeRateEnemy);
  }
}

void WaveManager::spawn(const std::string& name) {
  const CameraControl& camera = *CameraControl::Instance;
  // The sum expects a negative ScreenWidth. With -9, reach is 8, and camera limits of 0 and 20
  // give places from -8 to 28.
  const float reach = -GameManager::Instance->ScreenWidth - spawnMargin;
  auto& enemy = world().pool("enemy").spawn(name).get<enemies::EnemyBase>();
  // The tutorial and try mode report no deaths by name, and this object may be one of their dead.
  std::erase_if(ListEBase, [](const enemies::EnemyBase* listed) { return !listed || listed->dead(); });
  // Init() follows the sweep, so that an old entry of this same object goes while it still counts
  // as dead, and the object is not listed twice.
  enemy.Init(random().range(camera.minX - reach, camera.MaxX + reach), level);
  ListEBase.emplace_back(enemy);
}

void WaveManager::CheckEnemy(int id, bool isCheck, const enemies::EnemyBase& b, int typeEnemy) {
  // Taken off the list even when the death is not to count.
  std::erase(ListEBase, &b);
  if (!isCheck) return;
  if (core::inTower()) return countTowerKill();
  census.countDeath(static_cast<Tier>(typeEnemy));
  if (wave().typeMission == Wave::anyEnemy || wave().typeMission == id) countMissionKill();
}

void WaveManager::countMissionKill() {
  ++countMission;
  display().ChangeMissionText(wave().typeMission, countMission, wave().countMission);
  // Tests for equality, so the wave ends once. If survivors report their deaths here while being
  // cleared, a mission of 10 goes on to 11 and 12 without ending again.
  if (countMission != wave().countMission) return;
  clearSurvivors();
  if (onLastWave()) return win();
  unlockNextWave();
}

void WaveManager::clearSurvivors() {
  while (!ListEBase.empty()) {
    const engine::Ref<enemies::EnemyBase> survivor = ListEBase.back();
    // Taken out before DieCall(), which may lead back to CheckEnemy() and erase from this same
    // list.
    ListEBase.pop_back();
    if (survivor) survivor->DieCall();
  }
}

void WaveManager::unlockNextWave() {
  GameManager::Instance->go->setActive(true);
  advanceWave();
  CameraControl::Instance->cameraState = CameraControl::CameraState::move;
  // Must follow advanceWave(), so that the limit is the next wave's. Only the right limit moves
  // for now; the left one follows when that wave opens.
  CameraControl::Instance->MaxX = wave().MaxPosCam;
  // Ends spawners that still have names left. The clock stops with them, so it is started again
  // and goes on from the time that remains.
  stopAllRoutines();
  StartCountDown();
}

void WaveManager::advanceWave() {
  ++currentWave;
  countMission = 0;
  isCreate = false;
}

void WaveManager::win() {
  // The clock must stop first, or it could still kill the hero after the win.
  stopAllRoutines();
  // A skill can outlive its caster. His defeat stands, and nothing would end the slow motion.
  if (heroHasFallen()) return;
  GameStatesControl::Instance->gameState = GameState::win;
  CameraControl::Instance->cameraState = CameraControl::CameraState::move;
  time().scale = slowMotion;
}

void WaveManager::CheckEnemyTuTorial(int typeEnemy) {
  constexpr int lessonWaves = 2;
  ++countMission;
  census.countDeath(static_cast<Tier>(typeEnemy));
  // One kill ends each of the first two waves: the first raises currentWave to 1 and calls
  // Skip14(), the second raises it to 2 and calls Skip16(). Later kills are only counted.
  if (currentWave >= lessonWaves) return;
  advanceWave();
  if (TutorialControl* tutorial = TutorialControl::Instance)
    currentWave == 1 ? tutorial->Skip14() : tutorial->Skip16();
}

void WaveManager::delEnemy(engine::Vec3 position) {
  if (gameType() != GameType::campaign) return;
  ++indexE;
  // A number drawn twice still gives a single drop.
  if (std::ranges::count(indexdo, indexE) > 0) GameManager::Instance->CreateDo(position);
}

void WaveManager::ResetSelectMap() {
  const WaveInfo& map = *WaveInfo::Instace;
  // Level 3 of "easy" is stored as "mapeasy3".
  settings().set(core::keys::selectmap, "map" + map.modeMap + std::to_string(map.indexMap));
}

void WaveManager::StartCountDown() {
  // Stopped by name first, so that two clocks never count the same time down.
  stopRoutine(clockRoutine);
  startRoutine(clockRoutine, CountDownTimme());
}

engine::Routine WaveManager::CountDownTimme() {
  do {
    co_await engine::seconds(1);
    // Tested after the wait, since the hero may have fallen meanwhile; he must not die a second
    // time when the time runs out.
    if (heroHasFallen()) co_return;
    --timeCountDown;
    ++secondsRun_;
    display().ChangeTextTime(timeCountDown);
  } while (timeCountDown > 0);
  PlayerControl::Instance->DieCall(PlayerControl::outOfTime);
}

}  // namespace battle
