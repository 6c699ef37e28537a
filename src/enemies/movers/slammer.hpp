#pragma once

#include "enemies/enemy.hpp"

namespace enemies {

/// The bell wraith: floats over the hero, rides its bell down on him, and mends itself as it climbs back.
/// Nothing hurts it during all that.
class E12Control final : public EnemyBase {
 public:
  static void describe(engine::Type<E12Control>& type);

  using EnemyBase::Init;
  void Init(float Pos, int l) override;
  void hit(float value, engine::Vec3 /*PosAttack*/, bool /*isCreat*/) override { takeHit(value); }
  void hit(float value, bool /*isFall*/, bool /*isCreat*/) override { takeHit(value); }

  /// In each pass of "Run" and of "Idle", and at the end of the slam.
  void OutRun();
  void OutIdle();
  void OutAttack();
  /// Drops.
  void AddForceSkill();
  /// Starts to climb back.
  void OutForce();
  /// Heals at once and then twice a second, until `StopBuffHp`.
  void StartBuffHp();
  void StopBuffHp();

  /// The dead ignore all three.
  void Idle();
  void CallAttack();
  void CallRun();

  float speed = 0;
  float distanceAttack = 0;                                 ///< How near to the hero this approach ends.
  engine::Vec2 ClampDistanceAttack{0}, ClampTimeAttack{0};  ///< The ranges of that, and of the wait to slam.
  bool isComback = false;                                   ///< It is climbing back.
  engine::Ref<engine::Object> EffFire;                      ///< Burns from the wait to the end of the slam.

 private:
  void DoUpdate() override;
  void onDeath() override;
  void onCollisionEnter(const engine::Contact& contact) override;
  void takeHit(float value);
  void hover();
  engine::Routine HpBonusValue();
};

}  // namespace enemies
