/*
 * Runs the objects that two of the hero's skills leave in the scene until they return to the pool.
 * The first answers to its clip, which calls its registered methods by name. The second copies the
 * hero's damage and blow in Init, then flies on its own, so the hero must have weighed that blow
 * beforehand.
 */
#include "battle/hero/skill_objects.hpp"

#include "battle/hero/hero.hpp"
#include "battle/hero/hero_pool.hpp"
#include "battle/hero/surroundings.hpp"
#include "core/sound_service.hpp"
#include "enemies/enemy.hpp"

namespace battle {

REGISTER_COMPONENT(Skill1RenderControl);
REGISTER_COMPONENT(Skill3RenderControl);

namespace {

constexpr float slashSeconds = 5;

}  // namespace

void Skill1RenderControl::describe(engine::Type<Skill1RenderControl>& type) {
  type.field("ListSword", &Skill1RenderControl::ListSword)
      .method("CallGround", &Skill1RenderControl::CallGround)
      .method("DeActive", &Skill1RenderControl::DeActive);
}

void Skill1RenderControl::CallGround(int index) {
  engine::Vec3 at = object().position();
  // Only x comes from the sword; height and depth stay those of the whole effect.
  at.x = ListSword.at(index)->position().x;
  PoolPlayer::Instance->CreatePlayer("EffSwordSkill1").setPosition(at);
  shakeCamera();
  core::AudioControl::Instance->OpenPlayerAttack(core::AudioControl::groundStrike);
  // Adds one to the hit counter per sword, whether or not an enemy stands there.
  display::countHits(1);
}

void Skill1RenderControl::DeActive() { PoolPlayer::DesObj(&object()); }

void Skill3RenderControl::describe(engine::Type<Skill3RenderControl>& type) {
  type.field("speed", &Skill3RenderControl::speed).method("Deactive", &Skill3RenderControl::Deactive);
}

void Skill3RenderControl::Init(const engine::Object& trs) {
  object().setPosition(trs.position() + engine::Vec3{0, 0, -1});
  object().setRotation(trs.rotation());
  // Copied because the hero may weigh another blow while the slash is still flying.
  d = PlayerControl::Instance->CurrentDame;
  blow = PlayerControl::Instance->weighedBlow();
  // The string must match the name registered in describe.
  invoke("Deactive", slashSeconds);
}

void Skill3RenderControl::onUpdate() { object().move(object().right() * speed * time().delta); }

void Skill3RenderControl::onTriggerEnter(const engine::Contact& contact) {
  PlayerControl* hero = PlayerControl::Instance;
  if (!hero || contact.other.tag != "enemy") return;
  // Rolled anew for each enemy, from the deck of the stored blow.
  const bool critical = hero->rollCritical(blow);
  contact.other.get<enemies::EnemyBase>().hit(critical ? hero->criticalOf(d) : d, true, critical);
  display::countHits(1);
}

void Skill3RenderControl::Deactive() { PoolPlayer::DesObj(&object()); }

}  // namespace battle
