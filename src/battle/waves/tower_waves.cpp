// The waves of a tower floor: streams of enemies side by side, which must all be killed.
#include "battle/battle_camera.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/waves/wave_manager.hpp"
#include "engine/ui/text.hpp"

namespace battle {

engine::Routine WaveManager::towerWave() {
  StartCountDown();
  engine::Text& call = *InitUIPlayerControl::Instance->StartTower;
  call.setText("Wave " + std::to_string(currentWave + 1));
  call.object().setActive(true);
  showStage();
  // Cleared before the streams start, as each adds its own enemies.
  totalEnemy = 0;
  confineCamera();
  co_await engine::seconds(wave().delayTime);
  for (const ListEnemyInWave& stream : wave().listEnemyInWaves) startRoutine(towerStream(stream));
}

engine::Routine WaveManager::towerStream(ListEnemyInWave stream) {
  // The cap holds for all streams together, since they share currentEnemy.
  constexpr int crowdCap = 40;
  const std::vector<std::string> names = splitNames(stream.ListE);
  // Counted before the delay, so that a late stream keeps the wave open even when the others'
  // enemies are dead.
  totalEnemy += static_cast<int>(names.size());
  co_await engine::seconds(stream.startTimeDelay);
  for (const std::string& name : names) {
    while (currentEnemy >= crowdCap) co_await engine::seconds(stream.timeRateSpawn);
    ++currentEnemy;
    spawn(name);
    co_await engine::seconds(stream.timeRateSpawn);
  }
}

void WaveManager::countTowerKill() {
  // Frees a place for a stream that waits at the cap.
  --currentEnemy;
  --totalEnemy;
  InitUIPlayerControl::Instance->ChangeTextMission(++totalKill);
  if (totalEnemy != 0) return;
  if (onLastWave()) return win();
  ++currentWave;
  CameraControl::Instance->cameraState = CameraControl::CameraState::move;
  // This stops the clock too; towerWave() starts it again with the time that was left.
  stopAllRoutines();
  startRoutine(towerWave());
}

}  // namespace battle
