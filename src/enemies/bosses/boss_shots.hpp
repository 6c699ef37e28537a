#pragma once

#include "enemies/projectiles/shot.hpp"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// In every `Init`, `trs` is the muzzle and `e` the boss.
namespace enemies {

class DamageEnemyControl;

/// A shot that flies straight along its x axis, and knocks the hero back.
class StraightShot : public Shot {
 protected:
  void onUpdate() override { object().move(object().right() * speed * time().delta); }
  void touchHero(battle::PlayerControl& hero) override;
};

/// Morvhal's burning skull, which the ground does not stop.
class BulletBoss1Control final : public StraightShot {
 public:
  static void describe(engine::Type<BulletBoss1Control>& type) { type.extends<Shot>(); }

  void Init(const engine::Object& trs, EnemyBase& e);

 private:
  void touchGround() override {}
};

/// Hrimgar's beam. It stays where it appeared until he ends it.
class BulletBoss2Control final : public core::Behaviour {
 public:
  static void describe(engine::Type<BulletBoss2Control>& type);

  void Init(EnemyBase& e);
  /// Starts to fade.
  void Des();
  /// Has faded.
  void deactive();

 private:
  engine::Ref<engine::Animator> ani;
  engine::Ref<engine::ParticleSystem> _partucle;
  engine::Ref<DamageEnemyControl> d;  ///< Its hit box.
};

/// One shot of Vaelith's fan. It also ends when it leaves the view.
class BulletBoss3Control final : public StraightShot {
 public:
  static void describe(engine::Type<BulletBoss3Control>& type) { type.extends<Shot>(); }

  void Init(const engine::Object& trs, EnemyBase& e, engine::Vec3 euler);

 private:
  void onUpdate() override;

  bool seen_ = false;
};

/// One shot of Vaelith's rain. It flies against its x axis, through the ground and through the hero.
class Bullet2Boss3Control final : public Shot {
 public:
  static void describe(engine::Type<Bullet2Boss3Control>& type) { type.extends<Shot>(); }

  /// Sets out for where the hero stands, from far off in the direction `angles`, with the damage `d`.
  void Init(float angles, float d);

 private:
  void onUpdate() override { object().move(-object().right() * speed * time().delta); }
  void touchHero(battle::PlayerControl& hero) override;
  void touchGround() override {}
};

}  // namespace enemies
