#pragma once

#include <array>
#include <vector>

#include "battle/waves/wave_rules.hpp"
#include "core/behaviour.hpp"

namespace enemies {
class EnemyBase;
}
namespace menus {
struct ListRewardedower;
}

namespace battle {

/// Runs a map: opens its waves, spawns their enemies, counts the kills and the clock, and declares the win.
class WaveManager final : public core::Behaviour {
 public:
  static inline engine::Ref<WaveManager> Instance;
  static void describe(engine::Type<WaveManager>& type);

  /// A death in the campaign or the tower: the enemy's `idE`, whether it counts, and its tier (1, 2 or 4).
  void CheckEnemy(int id, bool isCheck, const enemies::EnemyBase& b, int typeEnemy);
  void CheckEnemyTuTorial(int typeEnemy);
  void CheckEnemyTry() { CreateTry(); }
  /// A paying kill of the campaign, which may drop gear there.
  void delEnemy(engine::Vec3 position);

  /// Opens the current wave now.
  void CreateMap();
  void StartCountDown();
  void ChangeTime(int value) { timeCountDown = value; }
  /// Selects this level again, after its win has selected the next.
  void ResetSelectMap();

  /// The seconds that the clock has run, whatever it started from.
  int secondsRun() const { return secondsRun_; }

  std::vector<Wave> listWave;
  int level = 1;  ///< The level of every enemy.
  const core::BaseRewardedEndGame* rewaredNormal = nullptr;
  const menus::ListRewardedower* rewaredTowers = nullptr;

  std::vector<engine::Ref<enemies::EnemyBase>> ListEBase;  ///< The living enemies of the wave.
  bool isCreate = false;                                   ///< The current wave has opened.
  int currentWave = 0;
  int countMission = 0;   ///< Kills that count towards the current wave's mission.
  int totalKill = 0;      ///< Kills on this floor of the tower.
  int timeCountDown = 0;  ///< The clock, in seconds.
  WaveCensus census;

 private:
  void onLoad() override;
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  const Wave& wave() const { return listWave.at(currentWave); }
  bool onLastWave() const { return currentWave + 1 >= std::ssize(listWave); }
  void preloadEnemies();
  void CreateTry();
  void spawn(const std::string& name);
  void showStage() const;
  void confineCamera() const;
  void countMissionKill();
  void advanceWave();
  void clearSurvivors();
  void unlockNextWave();
  void win();
  engine::Routine spawner(Tier tier, std::string list);
  engine::Routine CountDownTimme();

  void countTowerKill();
  engine::Routine towerWave();
  engine::Routine towerStream(ListEnemyInWave stream);

  int currentEnemy = 0;                    ///< Alive in the tower.
  int totalEnemy = 0;                      ///< Left of the tower's wave, alive or still to come.
  std::array<int, 3> indexdo{-1, -1, -1};  ///< The numbers of the kills that drop gear.
  int indexE = 0;                          ///< Paying kills so far.
  int secondsRun_ = 0;
};

}  // namespace battle
