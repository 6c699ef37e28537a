#pragma once

#include "enemies/walkers/walker.hpp"

namespace enemies {

/// The traits of the seven walkers.
namespace traits {

inline constexpr HitSpark low = HitSpark::at(0, 0.35f), middle = HitSpark::at(0, 0.9f),
                          high = HitSpark::at(0, 1.2f);
/// A low one that keeps to the left of a long body.
inline constexpr HitSpark lowLeft{{-0.25f, 0.05f}, low.y};

inline constexpr WalkerTraits thornback{.swordSpark = {low.x, low.y, true}};
inline constexpr WalkerTraits skeleton{.swordSpark = high, .heavySpark = high};
inline constexpr WalkerTraits ogre{.eliteReach = 2,
                                   .toKnockDown = Yields::unlessElite,
                                   .toStagger = Yields::never,
                                   .swordSpark = high,
                                   .heavySpark = high};
inline constexpr WalkerTraits golem{.eliteReach = 2,
                                    .toKnockDown = Yields::never,
                                    .toStagger = Yields::never,
                                    .swordSpark = middle,
                                    .heavySpark = middle};
inline constexpr WalkerTraits ironBoar{.eliteReach = 2,
                                       .toKnockDown = Yields::never,
                                       .toStagger = Yields::never,
                                       .swordSpark = lowLeft,
                                       .restOdds = 2};
inline constexpr WalkerTraits goblin{.eliteReach = 2,
                                     .toKnockDown = Yields::unlessElite,
                                     .toStagger = Yields::unlessElite,
                                     .twoDeaths = false};
inline constexpr WalkerTraits goblinChief{
    .toKnockDown = Yields::unlessElite, .toStagger = Yields::unlessElite, .twoDeaths = false};

}  // namespace traits

/// A walker that is nothing but its traits.
template <const WalkerTraits& Traits>
class PlainWalker final : public Walker {
 public:
  static void describe(engine::Type<PlainWalker>& type) { type.template extends<Walker>(); }
  PlainWalker() : Walker(Traits) {}
};

using E1Control = PlainWalker<traits::thornback>;
using E10Control = PlainWalker<traits::skeleton>;
using E10GiantControl = PlainWalker<traits::ogre>;
using E14Control = PlainWalker<traits::ironBoar>;
using E15Control = PlainWalker<traits::goblin>;

/// The golem, which strikes again where the others step back.
class E11Control final : public Walker {
 public:
  static void describe(engine::Type<E11Control>& type) { type.extends<Walker>(); }
  E11Control() : Walker(traits::golem) {}

  void OutRun() override { closeIn(); }

 private:
  void reposition() override;
};

/// The goblin chief, who calls goblins out of his basket.
class E16Control final : public Walker {
 public:
  static void describe(engine::Type<E16Control>& type);
  E16Control() : Walker(traits::goblinChief) {}

  void OutAttack() override;
  /// Swings his staff.
  void CallAttack1() { strike("Skill2"); }
  /// Summons, however far the hero is.
  void CallAttack2() { beginAttack("Skill3"); }
  /// Starts throwing out goblins, until `StopCallE`.
  void StartCallE();
  void StopCallE() { stopRoutine("CallE"); }

 private:
  void attackOnArrival() override { CallAttack1(); }
  void attackAfterWait() override;
  void onInterrupted() override { StopCallE(); }
  void onDeath() override;
  engine::Routine CallE();
};

}  // namespace enemies
