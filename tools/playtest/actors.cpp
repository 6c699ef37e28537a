/*
 * Takes a snapshot of the fighters in a world. actors picks the hero and the enemies that are
 * active, and describe copies their names, places, health and bounds into plain records. The
 * values do not follow later changes, so a caller asks again after the world has moved on.
 */
#include "playtest/actors.hpp"

#include "battle/hero/hero.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace playtest {
namespace {

// The animator may be null: the clip is then empty, and the bounds come from the actor's own
// object.
ActorInfo describe(const engine::Component& actor, bool hero, std::string_view state,
                   const engine::Animator* animator, float hp, float maxHp) {
  const engine::Vec3 place = actor.object().position();
  // The figure is what the animator moves: the body and what it wears and holds, not its shadow on the
  // ground.
  return {hero,
          actor.object().name,
          actor.type().name,
          place.x,
          place.y,
          std::string(state),
          animator ? std::string(animator->current()) : "",
          hp,
          maxHp,
          engine::figureBounds(animator ? animator->object() : actor.object())};
}

}  // namespace

std::vector<ActorInfo> actors(engine::World& world) {
  std::vector<ActorInfo> all;
  // Without a hero the list starts with the enemies, so tell them apart by the hero flag, not by
  // position.
  if (const battle::PlayerControl* hero = battle::PlayerControl::Instance) {
    // The hero's current health is _hp and hp is his maximum, whereas an enemy's hp is the current
    // value.
    all.push_back(describe(*hero, true, hero->stateName(), hero->anim, hero->_hp, hero->hp));
  }
  for (const enemies::EnemyBase* enemy : world.stage().findAll<enemies::EnemyBase>()) {
    if (!enemy->object().activeInScene()) continue;
    const std::string_view state =
        enumNames(enemy->enemyState).at(static_cast<std::size_t>(enemy->enemyState));
    all.push_back(describe(*enemy, false, state, enemy->animator, enemy->hp, enemy->OriHp));
  }
  return all;
}

}  // namespace playtest
