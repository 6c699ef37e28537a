#pragma once

#include "enemies/bosses/boss.hpp"
#include "enemies/projectiles/shot.hpp"

namespace enemies {

/// Morvhal, the first boss. Skills 1 and 2 are blows; he backs away to shoot (3) and to summon (4). From half
/// health on he also vanishes (5 and 6) and comes down on the hero (7).
class Boss1Control final : public WalkingBoss {
 public:
  static void describe(engine::Type<Boss1Control>& type);

  using EnemyBase::Init;
  void Init(float Pos, int l) override;

  void CallAttack() override;
  void Idle() override;
  void MoveBack();

  // Events of his clips.
  void OutRun();
  void OutAttack();
  void CallBllet();   ///< Fires one shot.
  void StartCallE();  ///< Throws out minions until `StopCallE`.
  void StopCallE();
  void OnSkill5();  ///< Is out of the hero's reach until `ChangeLayer`.
  void OutSkill5();
  void Skill7Call();  ///< Is where the hero is.
  void ChangeLayer();
  void OutSkill7();

  float posMoveBack = 0;                 ///< Where the retreat ends.
  engine::Vec2 ClampMoveBack{0};         ///< The shortest and the longest retreat.
  bool isFirst = false;                  ///< Has answered the loss of half his health by vanishing.
  engine::Ref<engine::Object> PosCallE;  ///< Where minions come out.
  engine::Ref<engine::Object> norma;     ///< The fire at his feet, which burns on the harder maps.
  ShotList ListBl;

 private:
  void DoUpdate() override;
  void onDeath() override;
  engine::Routine CallE();
  int chooseSkill();
  bool atArenaEnd() const;

  engine::Ref<engine::Object> flames_;  ///< Shown only where `norma` hurts.

  // His choices, dealt like cards (see `Boss`): what follows a blow, what follows it before half health, what
  // follows his coming down, whether he backs away after a blow, and whether he waits where his retreat ends.
  engine::Deck skills_, calmSkills_, afterVanishing_, retreats_, pauses_;
};

}  // namespace enemies
