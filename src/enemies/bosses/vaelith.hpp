#pragma once

#include "enemies/bosses/boss.hpp"
#include "enemies/projectiles/shot.hpp"

namespace engine {
class Collider;
}

namespace enemies {

/// Vaelith, the third boss, who flies. She swoops (skill 1), spits a fan (2) and dives (3), which ends on the
/// ground (4) or with the hero in her claws (5). From half health on she also leaves the view and rains shots
/// on him (6).
class Boss3Control final : public Boss {
 public:
  static constexpr float flyingHeight = 1.3f;

  static void describe(engine::Type<Boss3Control>& type);

  using EnemyBase::Init;
  void Init(float Pos, int l) override;
  void hit(float value, engine::Vec3 PosAttack, bool isCreat) override;
  void hit(float value, bool isFall, bool isCreat) override;

  void CallAttack();
  using Boss::Idle;
  /// Flies to `target`.
  void OnRun();
  /// Climbs back to her flying height.
  void moveback();
  void RandomIndexSkill();
  /// Has caught the hero, who is to hang from `trs`.
  void AttackPlayerSkill3(engine::Object& trs);

  // Events of her clips.
  void OutRun();
  void OutIdle();
  void OutAttack();
  void OutSkill5() { Idle(); }
  void CallMoveSkill1();  ///< Starts the swoop.
  void CallMoveSkill3();  ///< Starts the dive.
  void takeAim();         ///< Turns herself and the muzzle to the hero.
  void CallBullet();      ///< Spits the fan.
  void CallEndSkill6();   ///< Starts the rain.
  void releasePlayer();

  float target = 0;
  int indexSkill = 0;  ///< The skill to play next.
  /// The speeds of the swoop and of the dive, and the height that she has to carry the hero up.
  float speedSkill1 = 0, speedSkill2 = 0, speedSkill5 = 0;
  /// Is swooping, diving, or carrying the hero.
  bool moveSkill1 = false, moveSkill3 = false, moveskill5 = false;
  bool firtSkill = false;  ///< Has answered the loss of half her health with the rain.
  bool nocheck = false;    ///< Has flown to the hero's end, and attacks however far off he is.
  engine::Vec3 TargetSkill1{0}, directionSkill3{0};
  engine::Ref<engine::Object> posAttack;  ///< The muzzle of the fan.
  engine::Ref<engine::Collider> col;      ///< Her body: a trigger until she falls dead.
  ShotList ListBl;

 private:
  void DoUpdate() override;
  void onDeath() override;
  void onTriggerEnter(const engine::Contact& contact) override;
  engine::Routine CallBullet2();

  void afterHit();
  void faceTarget();
  /// One frame's climb; true at her flying height.
  bool climb(float pace);
  void swoop();
  void dive();
  void carry();

  /// Her skills, dealt like cards (see `Boss`): from half health on, one rain in every four.
  engine::Deck skills_;
};

}  // namespace enemies
