#include "battle/hero/hero.hpp"
#include "battle/hero/surroundings.hpp"
#include "enemies/enemy.hpp"

namespace battle {
namespace {

/// A trigger that a clip switches on for the frames in which a blow lands. It deals the hero's `CurrentDame`.
class BoxHitControl : public core::Behaviour {
 private:
  virtual void strike(enemies::EnemyBase& enemy, float damage, bool critical) {
    enemy.hit(damage, PlayerControl::Instance->object().position(), critical);
  }

  void onEnable() override { count = 0; }

  void onTriggerEnter(const engine::Contact& contact) override {
    PlayerControl* hero = PlayerControl::Instance;
    if (!hero || contact.other.tag != "enemy") return;
    const bool critical = hero->rollCritical();
    const float damage =
        critical ? hero->criticalOf(hero->CurrentDame) + hero->rtValue.DamageCritD / 100 : hero->CurrentDame;
    strike(contact.other.get<enemies::EnemyBase>(), damage, critical);
    ++count;
  }

  void onDisable() override {
    PlayerControl* hero = PlayerControl::Instance;
    if (count == 0 || !hero) return;
    display::countHits(count);
    hero->Healing(hero->rtValue.Healing);
  }

  int count = 0;  ///< Enemies struck by this blow.
};
REGISTER_COMPONENT(BoxHitControl);

/// The same, for a blow that knocks down.
class BoxHitFallControl final : public BoxHitControl {
  void strike(enemies::EnemyBase& enemy, float damage, bool critical) override {
    enemy.hit(damage, true, critical);
  }
};
REGISTER_COMPONENT(BoxHitFallControl);

}  // namespace
}  // namespace battle
