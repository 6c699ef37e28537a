#pragma once

#include "enemies/bosses/boss.hpp"

namespace enemies {

class BulletBoss2Control;

/// Hrimgar, the second boss. Skills 1 and 2 are blows. He leaps back to the arena's end (3), and from there
/// charges across it (5); from half health on he charges three times, or breathes his beam (4). All but the
/// blows block every hit.
class Boss2Control final : public WalkingBoss {
 public:
  static void describe(engine::Type<Boss2Control>& type);

  using EnemyBase::Init;
  void Init(float Pos, int l) override;

  void CallAttack() override;
  void OnIdle() { Idle(); }
  /// Loosens a rock somewhere over the arena.
  void CreateRock();

  // Events of his clips.
  void OutRun();
  void OutAttack();
  void OnSkill3();       ///< Picks the end to leap to,
  void AddForeSkill3();  ///< and takes off.
  void OutSkill3();
  void AcceptIsMoveSkill() { isMoveSkill = true; }
  void changeIsmoveSkill() { isMoveSkill = false; }
  void OutSkill5();
  void CallBullet2();  ///< Starts the beam.
  void StopBullet2();
  void CallCreateRock() { CreateRock(); }
  void OutSkill7();  ///< Goes back to his blows.

  float PosTarget = 0;          ///< Where the leap or the charge ends.
  float distanceMoveSkill = 0;  ///< The length of the leap.
  int CountAttack3 = 0;         ///< Charges behind him in this series.
  bool isMoveSkill = false;     ///< The leap or the charge is carrying him along.
  engine::Ref<BulletBoss2Control> Bl;

 private:
  void DoUpdate() override;
  void onDeath() override;
  bool guards() const override { return !nextIsBlow() && enemyState == EnemyState::attack; }
  void aimAtOtherEnd();

  // His choices, dealt like cards (see `Boss`): what follows a blow, what follows it before half health, what
  // follows a leap, and what follows a series of charges.
  engine::Deck skills_, calmMoves_, afterLeap_, afterSeries_;
};

}  // namespace enemies
