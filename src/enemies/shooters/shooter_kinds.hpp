#pragma once

#include "enemies/shooters/shooter.hpp"

namespace enemies {

/// The traits of the five shooters.
namespace traits {

inline constexpr HitSpark scattered = [] {
  HitSpark spark = HitSpark::at(0, 0.35f);
  spark.anyAngle = true;
  return spark;
}();

inline constexpr WalkerTraits thornSpitter{.eliteReach = 2,
                                           .toKnockDown = Yields::unlessElite,
                                           .toStagger = Yields::unlessElite,
                                           .swordSpark = scattered,
                                           .twoDeaths = false};
inline constexpr WalkerTraits mortarBeetle{.swordSpark = scattered, .twoDeaths = false, .turnsAtRest = false};
inline constexpr WalkerTraits siegeTortoise{.toKnockDown = Yields::never,
                                            .toStagger = Yields::never,
                                            .swordSpark = HitSpark::at(0, 1.15f),
                                            .heavySpark = HitSpark::at(0, 1.15f),
                                            .twoDeaths = false,
                                            .turnsAtRest = false};
inline constexpr WalkerTraits antlerHexer{.toKnockDown = Yields::unlessElite,
                                          .toStagger = Yields::never,
                                          .swordSpark = HitSpark::at(0, 1),
                                          .heavySpark = HitSpark::at(0, 1),
                                          .twoDeaths = false};
inline constexpr WalkerTraits glaiveMantis{.swordSpark = HitSpark::at(0, 0.8f),
                                           .heavySpark = HitSpark::at(0, 0.8f),
                                           .turnsAtRest = false,
                                           .fallsInAttack = false};

}  // namespace traits

/// The thorn spitter: walks into range and spits, and now and then backs off.
class E3Control final : public Shooter {
 public:
  static void describe(engine::Type<E3Control>& type);
  E3Control() : Shooter(traits::thornSpitter) {}

  void CallAttack() override { strike(nameAni); }
  /// One thorn.
  void CallBullet();
  /// A fan of three.
  void CallBullet1();

 private:
  void spit(float degrees);

  std::string nameAni;                    ///< The clip of its attack.
  engine::Ref<engine::Object> PosAttack;  ///< The muzzle.
};

/// The mortar beetle: wanders about the field, and lobs bombs at the hero wherever he is.
class E2Control final : public Shooter {
 public:
  static void describe(engine::Type<E2Control>& type);
  E2Control() : Shooter(traits::mortarBeetle) {}

  void OutRun() override;
  void OutAttack() override { CallRun(); }
  void CallAttack() override { beginAttack("Skill1"); }
  void CallRun() override;
  void CallBullet();

 private:
  void DoUpdate() override;
  void recover() override { isAttack ? CallAttack() : Idle(); }
  /// Its bombs land all the same.
  void onDeath() override { Walker::onDeath(); }  // NOLINT(bugprone-parent-virtual-call)
  void turnAbout();

  engine::Ref<engine::Object> PosAttack;  ///< The muzzle.
};

/// The siege tortoise: plods on behind a spiked shield, and throws volleys of rocks.
class E7Control final : public Shooter {
 public:
  static void describe(engine::Type<E7Control>& type);
  E7Control() : Shooter(traits::siegeTortoise) {}

  using Shooter::Init;
  void Init(float Pos, int l) override;
  void OutRun() override { closeIn(); }
  void OutAttack() override { heroInFront() && heroInReach() ? Idle() : CallRun(); }
  void CallAttack() override { beginAttack("Skill1"); }
  void CallBullet();

  engine::Ref<engine::Object> Shield;      ///< Hurts to touch on the harder maps.
  engine::Ref<engine::Object> shieldFire;  ///< Burns wherever it does.
  ShotList& bl = ListBl;                   ///< Only the latest volley is listed.

 private:
  void recover() override { CallRun(); }

  std::vector<engine::Ref<engine::Object>> PosAttack;  ///< One muzzle for each rock.
};

/// The antler hexer: casts a bolt or a wave of crystals, as the mood takes it.
class E8Control final : public Shooter {
 public:
  static void describe(engine::Type<E8Control>& type);
  E8Control() : Shooter(traits::antlerHexer) {}

  using Shooter::Init;
  void Init(float Pos, int l) override;
  void OutRun() override { closeIn(); }
  void OutAttack() override;
  void CallAttack() override { beginAttack(random().range(1, 3) == 1 ? "Skill1" : "Skill2"); }
  /// The bolt.
  void CallBullet1();
  /// The wave.
  void CallBullet12();

  ShotList ListBl2;  ///< Its waves, which break when it is knocked down.

 private:
  void onInterrupted() override { ListBl2.removeAll(); }
  void onDeath() override;

  std::array<engine::Ref<engine::Object>, 2> PosAttack;  ///< Where the bolt starts, and where the wave does.
};

/// The glaive mantis: keeps its distance without ever leaving the view, and throws a glaive that comes back.
/// It always runs facing the hero: backwards while its `speed` is positive, forwards while it is negative.
class E9Control final : public Shooter {
 public:
  static void describe(engine::Type<E9Control>& type);
  E9Control() : Shooter(traits::glaiveMantis) {}

  void OutRun() override;
  void OutAttack() override;
  void OutIdle() override;
  void CallAttack() override;
  void CallRun() override;
  void CallBullet();
  /// Catches the glaive.
  void DisableBullet() { ListBl.removeOldest(); }

  float minDistanceAttack = 0;  ///< The distance that it keeps.

 private:
  void DoUpdate() override;
  void showWhole(engine::Vec2 edges);
  void recover() override { heroTooNear() ? CallRun() : Idle(); }
  void onDeath() override;
  bool heroTooNear() const { return distanceToHero() < minDistanceAttack; }
  /// The x of the view's left edge, and of its right.
  engine::Vec2 viewEdges() const;

  engine::Ref<engine::Object> PosAttack;  ///< Where the glaive leaves its hand.
  engine::Ref<engine::Object>
      figure_;          ///< All that is seen of it, which stops short of the edge that it is held on,
  float edgeRoom_ = 0;  ///< by this much.
};

}  // namespace enemies
