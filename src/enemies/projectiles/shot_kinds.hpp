#pragma once

#include "enemies/projectiles/shot.hpp"

namespace engine {
class Animator;
}

// In every `Init`, `trs` is the muzzle and `e` the shooter.
namespace enemies {

/// The spitter's thorn.
class BulletE3Control final : public Shot {
 public:
  static void describe(engine::Type<BulletE3Control>& type) { type.extends<Shot>(); }

  /// Flies along the x axis of the angles `euler`; an elite's twice as fast.
  void Init(const engine::Object& trs, engine::Vec3 euler, EnemyBase& e, float d, bool isBoss);

  engine::Ref<engine::Rigidbody>& rb2d = rbody;  ///< Its body.

 private:
  void onUpdate() override { pointAlongFlight(); }
};

/// The beetle's bomb. It leaves upwards at its `speed`.
class BulletE2 final : public Shot {
 public:
  static void describe(engine::Type<BulletE2>& type) { type.extends<Shot>(); }

  /// Covers `dx2` sideways in each second.
  void Init(const engine::Object& trs, EnemyBase& e, float d, float dx2);

 private:
  void touchHero(battle::PlayerControl& hero) override;
  void showEnd() override;
};

/// One rock of the tortoise's volley.
class BulletR7Control final : public Shot {
 public:
  static void describe(engine::Type<BulletR7Control>& type) { type.extends<Shot>(); }

  void Init(const engine::Object& trs, EnemyBase& e);
  void DisableAll() { DisableObj(); }

  engine::Ref<EnemyBase>& edame = E;  ///< Whose damage it deals, as that is when it strikes.

 private:
  void onUpdate() override { pointAlongFlight(); }
  void touchHero(battle::PlayerControl& hero) override;
};

/// The hexer's bolt, which flies straight until its time is up.
class BulletE8Control final : public Shot {
 public:
  static void describe(engine::Type<BulletE8Control>& type) { type.extends<Shot>(); }

  void Init(const engine::Object& trs, EnemyBase& e, float d);
};

/// The hexer's wave of crystals. It stays where it was cast: its clip raises the parts one after another.
class Bullet2E8Control final : public Shot {
 public:
  static void describe(engine::Type<Bullet2E8Control>& type);

  void Init(const engine::Object& trs, EnemyBase& e);
  /// Has run its course.
  void Despawm() { vanish(); }

 private:
  void onUpdate() override;
  void touchHero(battle::PlayerControl& hero) override;
  void touchGround() override {}
  void showEnd() override;

  engine::Ref<engine::Animator> anim;
  std::vector<engine::Ref<engine::Object>> PosBlChil;  ///< The parts.
  engine::Ref<engine::Object> crest_;  ///< The clip moves it with the tallest part; the collider follows it.
};

/// The mantis's glaive, which turns and comes back, and cuts whenever it passes the hero.
class BulletE9Control final : public Shot {
 public:
  static void describe(engine::Type<BulletE9Control>& type);

  void Init(const engine::Object& trs, EnemyBase& e);
  /// Begins the turn.
  void ChangeIsChagne() { isChange = true; }
  void Disable() { DisableObj(); }

  engine::Ref<EnemyBase>& _par = E;  ///< Its thrower.

 private:
  void onUpdate() override;
  void touchHero(battle::PlayerControl& hero) override;
  void touchGround() override {}

  float direction = 1;    ///< 1 going out, -1 coming back.
  bool isChange = false;  ///< The turn has begun.
};

}  // namespace enemies
