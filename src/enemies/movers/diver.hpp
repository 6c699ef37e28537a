#pragma once

#include "enemies/enemy.hpp"

namespace enemies {

/// The ember bat: cruises overhead, hovers while it takes aim, and dives to burst where the hero stood.
class E5Control final : public EnemyBase {
 public:
  static void describe(engine::Type<E5Control>& type);

  using EnemyBase::Init;
  void Init(float Pos, int l) override;
  void hit(float value, engine::Vec3 PosAttack, bool isCreat) override;
  void hit(float value, bool isFall, bool isCreat) override;

  /// Hovers, and then calls `CallAnimAttack`.
  void Idle();
  /// Dives, unless the hero has got behind it.
  void CallAnimAttack();
  void OnRun() { enter(EnemyState::run, "Run"); }

  float DelayAttack = 0;            ///< Seconds of hovering.
  float MinDistanceAttack = 0;      ///< Nearer to the hero than this, it holds its course.
  float MaxDistanceCallAttack = 0;  ///< It stops to aim when he is ahead and nearer than this.
  float speed = 0;                  ///< Of the dive; it cruises at half of that.
  engine::Vec3 TargetPos{0};        ///< Where the dive ends.

 private:
  void DoUpdate() override;
  void onDeath() override;
  void cruise();
  void dive();
  void afterHit();
  /// Bursts, and is gone.
  void Des1();

  engine::Ref<engine::Collider> _box;  ///< What touches the hero.
};

}  // namespace enemies
