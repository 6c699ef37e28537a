#pragma once

#include <string_view>

#include "core/behaviour.hpp"
#include "enemies/enemy_rules.hpp"

namespace engine {
class Animator;
class Rig;
class Rigidbody;
}  // namespace engine

namespace enemies {

/// Where the spark of a hit shows, as ranges counted from the enemy's position.
struct HitSpark {
  static constexpr float spread = 0.15f;
  static constexpr HitSpark at(float x, float y) {
    return {{x - spread, x + spread}, {y - spread, y + spread}};
  }

  engine::Vec2 x, y;
  bool anyAngle = false;  ///< Turned at random, rather than away from the hero.
};

/// What every enemy shares: stats by level, the white flash, damage, the off-screen marker, death and its
/// rewards. Enemies live in the pool "enemy", so `Init` must make a whole new life. A kind calls the
/// operation that it overrides first, and then adds its own behaviour.
class EnemyBase : public core::Behaviour {
 public:
  enum class EnemyState { spawn, idle, run, moveback, attack, hit, fall, die };
  friend engine::EnumNames enumNames(EnemyState) {
    return {"spawn", "idle", "run", "moveback", "attack", "hit", "fall", "die"};
  }

  /// The height of the feet of all that stands on the ground.
  static constexpr float groundLine = -1.7f;
  /// In front of the enemies and of the hero.
  static constexpr float effectDepth = -2;
  /// The layer of an enemy whom the hero's blows pass through.
  static constexpr std::string_view dyingLayer = "edie";

  static void describe(engine::Type<EnemyBase>& type);

  /// Enters with a wave, on the ground at x = `Pos`, at level `l`.
  virtual void Init(float Pos, int l);
  /// Enters as a minion, thrown from `Pos` with the velocity `Force`. It pays nothing and counts for no
  /// mission.
  virtual void Init(engine::Vec3 Pos, engine::Vec3 Force, int l);

  /// A blow struck from `PosAttack`; `isCreat` shows it as critical. It is the kind that flinches or dies of
  /// it.
  virtual void hit(float value, engine::Vec3 PosAttack, bool isCreat);
  /// A blow that knocks down, if `isFall`.
  virtual void hit(float value, bool isFall, bool isCreat);

  /// Is killed: counts for the wave and pays. An enemy dies once in a life, whichever of the two comes first.
  virtual void die();
  /// Is cleared away by a won wave: pays, but counts for nothing.
  virtual void DieCall();
  /// Goes back to the pool.
  virtual void Des();

  /// The wait between two attacks is over.
  void ChangeIsAttack() { isAttack = true; }
  bool dead() const { return enemyState == EnemyState::die; }
  /// Whether a blow would do it no harm just now: it is dying or has vanished (its colliders are out of the
  /// hero's reach), or, for a boss, it stands behind its ward.
  virtual bool untouchable() const;

  engine::Ref<engine::Animator> animator;
  bool isBoss = false;  ///< An elite of its kind; each kind decides what that changes.
  EnemyState enemyState = EnemyState::spawn;
  engine::Ref<engine::Object> PosHp;     ///< Where damage numbers and pickups appear.
  engine::Ref<engine::Object> ObjHiden;  ///< The off-screen marker, if it has one.
  float OriHp = 0;                       ///< Full health.
  float hp = 0;
  float shield = 0;  ///< Takes that many percent off every hit, and spreads it by as many points.
  float damage = 0;
  int level = 1;
  int idE = 0;                                ///< The kind's number, which a wave's mission may ask for.
  engine::Color FillPhaseColor;               ///< What the art's black is drawn as now,
  engine::Color tintColor;                    ///< and its white.
  engine::Color _FillPhaseColor{0, 0, 0, 0};  ///< The same two at rest.
  engine::Color _tintColor;
  bool isE = false;       ///< Came with a wave, rather than being summoned.
  bool isAttack = false;  ///< Has waited long enough to attack again.
  engine::Ref<engine::Rigidbody> rbody;
  float expValue = 0;
  const core::BaseEnemy* baseEnemy = nullptr;
  engine::Vec3 ScaleInit{1};

 protected:
  /// Fades from white to the rest colours, and so ends the `spawn` state.
  virtual engine::Routine ChangeColor();
  virtual void DoEnable() {}
  virtual void DoStart() {}
  /// Every frame of its life.
  virtual void DoUpdate() {}
  /// What the kind adds to `die` and `DieCall` alike. Runs once in a life, after the rewards.
  virtual void onDeath() {}

  /// Takes up a state, with its clip.
  void enter(EnemyState state, std::string_view clip);
  /// Starts the `spawn` state: white, hittable, and with no delayed call left.
  void appear();
  /// Turns white, and fades back.
  void flash();
  /// Lets `isAttack` come true after a wait drawn from that range of seconds.
  void waitForAttack(engine::Vec2 seconds);
  /// Summons an enemy of that template at this one's level, and throws it in a random arc.
  void throwMinion(std::string_view name, engine::Vec3 from) const;
  float roll(engine::Vec2 range) const { return random().range(range.x, range.y); }

  /// This enemy's x minus the hero's.
  float fromHero() const;
  float distanceToHero() const { return std::abs(fromHero()); }
  bool heroInFront() const;
  void faceHero();
  /// Moves for one frame the way it faces; backwards if `speed` is negative.
  void advance(float speed);

  /// What is left of a hit after the shield, before it is cut to a whole number.
  float pastShield(float value) const;
  /// Loses the whole part of `amount`, with its sound and number. Less than 1 shows as blocked.
  void takeDamage(float amount, bool isCreat);

  /// Takes an effect from the pool "effect".
  engine::Object& showEffect(std::string_view name, engine::Vec3 position) const;
  void showSpawnEffect() const;
  void showSpark(const HitSpark& spark) const;

  void onCreate() override;

 private:
  void onEnable() final { DoEnable(); }
  void onStart() final { DoStart(); }
  void onUpdate() final;

  void takeStats(const EnemyStats& stats);
  void applyColors();
  void placeMarker();

  void collapse();
  void countKill();
  void dropFirstGear() const;
  void releaseSoul() const;
  void dropGold() const;

  engine::Ref<engine::Rig> _mat;  ///< What flashes: the first rig on or under this object.
  float flashFalloff_ = 1;        ///< The higher, the sooner a flash looks faded.
};

/// Stands on a hit box tagged "swordE" (knocks the hero back) or "skillE" (does not), and tells him whose it
/// is.
class DamageEnemyControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<DamageEnemyControl>& type);

  engine::Ref<EnemyBase> EBase;
};

}  // namespace enemies
