#pragma once

#include "enemies/enemy.hpp"

namespace enemies {

/// Whether a kind of blow throws a walker off what it is doing.
enum class Yields { always, unlessElite, never };

/// What sets one kind of walker apart, beside the numbers in its template.
struct WalkerTraits {
  float eliteReach = 1;  ///< Multiplies an elite's reach.
  Yields toKnockDown = Yields::always;
  Yields toStagger = Yields::always;
  HitSpark swordSpark = HitSpark::at(0, 0.35f);  ///< Of a blow from a position,
  HitSpark heavySpark = HitSpark::at(0, 0.35f);  ///< and of one that may knock down.
  int restOdds = 1;            ///< To one, that a retreat ends in a rest and not a new approach.
  bool twoDeaths = true;       ///< Has the clips "Die0" and "Die1" rather than "Die".
  bool turnsAtRest = true;     ///< Faces the hero when it starts to wait.
  bool staggersAtRest = true;  ///< Can be staggered while it waits, and not only while it moves.
  bool fallsInAttack = true;   ///< Can be knocked out of an attack.
};

/// An enemy that walks up to the hero, strikes, and then waits or steps back. Its clips drive it: they switch
/// its hit box, and call the `Out` methods where it may change its mind.
class Walker : public EnemyBase {
 public:
  static void describe(engine::Type<Walker>& type);

  void Init(float Pos, int l) override;
  void Init(engine::Vec3 Pos, engine::Vec3 Force, int l) override;
  void hit(float value, engine::Vec3 PosAttack, bool isCreat) override;
  void hit(float value, bool isFall, bool isCreat) override;

  /// In each pass of "Run".
  virtual void OutRun();
  /// At the end of an attack.
  virtual void OutAttack();
  /// In each pass of "Idle".
  virtual void OutIdle();
  /// At the end of "Behit" and "Knockdown".
  virtual void OutHit();

  /// Attacks, or comes closer if the hero is out of reach. The dead ignore all four.
  virtual void CallAttack() { strike("Skill1"); }
  virtual void Idle();
  virtual void CallRun();
  virtual void MoveBack();

  float speed = 0;                                            ///< Units a second.
  float distanceAttack = 0;                                   ///< The reach of this approach.
  float distanceBack = 0;                                     ///< How far from the hero this retreat ends.
  engine::Vec2 ClampDistanceAttack{0}, ClampDistanceBack{0};  ///< The ranges that those two are drawn from.
  engine::Vec2 ClampTimeAttack{0};                            ///< The range of the wait between attacks.

 protected:
  explicit Walker(const WalkerTraits& traits) : traits_(traits) {}

  void DoUpdate() override;
  void onDeath() override;

  /// It has run into reach.
  virtual void attackOnArrival() { CallAttack(); }
  /// Its wait is over.
  virtual void attackAfterWait() { CallAttack(); }
  /// Follows the one attack in three that no rest follows.
  virtual void reposition() { MoveBack(); }
  /// A blow has staggered it or knocked it down.
  virtual void onInterrupted() {}
  /// It is back on its feet.
  virtual void recover();

  bool heroInReach() const { return distanceToHero() <= distanceAttack; }
  /// `CallAttack`, with any clip.
  void strike(std::string_view clip);
  /// Attacks wherever the hero is.
  void beginAttack(std::string_view clip);
  /// The `OutRun` of a kind that never steps back.
  void closeIn();
  void drawReach();
  /// It stands where a retreat must end.
  bool atEndOfField() const;

 private:
  bool yields(Yields rule) const {
    return rule == Yields::always || (rule == Yields::unlessElite && !isBoss);
  }
  void interrupt(EnemyState state, std::string_view clip, float push);

  const WalkerTraits traits_;
};

}  // namespace enemies
