#pragma once

#include <string>

#include "enemies/enemy.hpp"

namespace engine {
struct Sprite;
}

namespace enemies {

/// What the three bosses share: an arena, an entrance with time standing still, the health bar, and harder
/// skills from half health on. No boss flinches.
///
/// A boss deals its choices from decks (`engine::Deck`) rather than drawing each alone. Its skills come in
/// the shares of a fair draw, but in every fight, not only over many: drawn alone, a run of luck could keep
/// Hrimgar behind his ward for half a fight, or bring Vaelith's rain down three times in one, and how long a
/// fight lasted and who won it hung on that as much as on the hero.
class Boss : public EnemyBase {
 public:
  static void describe(engine::Type<Boss>& type);

  float speed = 0;
  engine::Vec2 LimitTimeAttack{0};  ///< The shortest and the longest wait between attacks.
  engine::Vec2 LimitPosition{0};    ///< The x of the arena's left and right end.

 protected:
  /// Measures an arena that ends `margin` inside what the camera can show, takes its stand at the right end,
  /// and stops time for its introduction.
  void makeEntrance(float margin, float height);
  /// Faces the hero, and waits for the next attack.
  virtual void Idle();
  void playSkill(int number);

  /// Has half its health or less.
  bool enraged() const { return hp <= OriHp / 2; }
  /// What the hero's gear multiplies his blows on a boss by.
  static float bossBonus();
  void showHealth() const;

  float x() const { return object().position().x; }
  void setX(float x);
  /// Moves one frame's way towards `target`, and lands exactly on it.
  void slideTo(float target, float pace) { setX(engine::moveTowards(x(), target, pace * time().delta)); }
  bool facesLeft() const { return object().right().x >= 0; }
  void face(bool left) { object().setRotation({0, left ? 0 : 180, 0}); }
  float arenaWidth() const { return LimitPosition[1] - LimitPosition[0]; }

 private:
  void onLoad() override;

  std::string name_;  ///< Over the health bar.
  const engine::Sprite* portrait_ = nullptr;
  std::string introduction_;  ///< A template with a `UIBossnimator`, which starts time again.
};

/// A boss on foot. Its skills 1 and 2 are blows, for which it walks up to the hero.
class WalkingBoss : public Boss {
 public:
  static void describe(engine::Type<WalkingBoss>& type);

  void hit(float value, engine::Vec3 /*PosAttack*/, bool /*isCreat*/) final { takeHit(value); }
  void hit(float value, bool /*isFall*/, bool /*isCreat*/) final { takeHit(value); }

  /// Plays `currentAttack`, or walks on if that is a blow which would not reach.
  virtual void CallAttack() = 0;
  void OnRun();
  void OutIdle();
  bool untouchable() const override { return guards() || Boss::untouchable(); }

  int limitSkill = 0;        ///< Skills are rolled below this. The higher, the likelier the last one.
  int currentAttack = 1;     ///< The skill to play next.
  float distanceAttack = 0;  ///< From how far it strikes,
  engine::Vec2 LimitDistanceAttack{0};    ///< and the range which that is drawn from.
  engine::Ref<engine::Object> PosAttack;  ///< Where what it fires starts.

 protected:
  void enterOnFoot(float margin);
  /// Whether hits do nothing just now.
  virtual bool guards() const { return false; }

  bool nextIsBlow() const { return currentAttack <= 2; }
  bool heroInReach() const { return distanceToHero() <= distanceAttack; }
  bool heroAhead() const { return (fromHero() >= 0) == facesLeft(); }

 private:
  void takeHit(float value);
};

}  // namespace enemies
