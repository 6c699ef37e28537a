/*
 * Gives each kind of shot its own flight and ending on top of Shot. Each Init calls launch first,
 * because launch clears timers and sets the damage to the shooter's, which kinds that take d then
 * overwrite. Thorn, bomb, rock and bolt fly by the body's velocity, while the glaive is moved by
 * hand. A touch of the hero ends those four, but the wave and the glaive go on.
 */
#include "enemies/projectiles/shot_kinds.hpp"

#include "battle/hero/hero.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/log.hpp"
#include "engine/physics/collider.hpp"

namespace enemies {

using battle::PlayerControl;
using engine::Object;
using engine::Vec3;

REGISTER_COMPONENT(BulletE3Control);
REGISTER_COMPONENT(BulletE2);
REGISTER_COMPONENT(BulletR7Control);
REGISTER_COMPONENT(BulletE8Control);
REGISTER_COMPONENT(Bullet2E8Control);
REGISTER_COMPONENT(BulletE9Control);

// The thorn

void BulletE3Control::Init(const Object& trs, Vec3 euler, EnemyBase& e, float d, bool isBoss) {
  launch(e, trs.position());
  object().setRotation(euler);
  // Needs the rotation set above, as right() follows it. A speed of 6 becomes 12 for an elite.
  rb2d->velocity = object().right() * speed * (isBoss ? 2.f : 1.f);
  damage = d;
}

// The bomb

void BulletE2::Init(const Object& trs, EnemyBase& e, float d, float dx2) {
  launch(e, trs.position());
  object().setRight(trs.right());
  rbody->velocity = {dx2, speed};
  damage = d;
}

void BulletE2::touchHero(PlayerControl& hero) {
  engine::log::debug("bullet damage {}", damage);
  Shot::touchHero(hero);
}

void BulletE2::showEnd() {
  constexpr float blastHeight = -1.65f;
  // The blast shows at a fixed height, even if the bomb meets the hero in the air. The depth of 0
  // has no effect, since showEffectAt puts in its own.
  showEffectAt({object().position().x, blastHeight, 0});
}

// The rock

void BulletR7Control::Init(const Object& trs, EnemyBase& e) {
  constexpr int slowest = 8, fastest = 14;
  launch(e, trs.position());
  object().setRight(trs.right());
  // The range leaves out its upper end, hence the + 1: whole speeds from 8 to 14.
  rbody->velocity = object().right() * static_cast<float>(random().range(slowest, fastest + 1));
}

void BulletR7Control::touchHero(PlayerControl& hero) {
  hero.hit(edame->damage);
  DisableAll();
}

// The bolt

void BulletE8Control::Init(const Object& trs, EnemyBase& e, float d) {
  launch(e, trs.position());
  object().setRight(-trs.right());  // Its art points left.
  // Uses the muzzle's axis, because the shot's own now points the other way.
  rbody->velocity = trs.right() * speed;
  damage = d;
}

// The wave

void Bullet2E8Control::describe(engine::Type<Bullet2E8Control>& type) {
  type.extends<Shot>()
      .field("anim", &Bullet2E8Control::anim)
      .field("PosBlChil", &Bullet2E8Control::PosBlChil)
      .field("crest", &Bullet2E8Control::crest_)
      .method("Despawm", &Bullet2E8Control::Despawm);
}

void Bullet2E8Control::Init(const Object& trs, EnemyBase& e) {
  launch(e, trs.position());
  object().setRight(trs.right());
  anim->play("bullet2E8Run");
}

void Bullet2E8Control::onUpdate() {
  auto& collider = object().get<engine::Collider>();
  collider.offset = crest_->localPosition();
  collider.setEnabled(crest_->active());
}

void Bullet2E8Control::touchHero(PlayerControl& hero) { hero.hit(E->damage, true, object().position()); }

void Bullet2E8Control::showEnd() {
  // The parts are read before another clip is played, as the clip decides which of them are up.
  for (const auto& part : PosBlChil) {
    if (part->active()) showEffectAt(part->position());
  }
  anim->play("bullet2E8Idle");
}

// The glaive

void BulletE9Control::describe(engine::Type<BulletE9Control>& type) {
  type.extends<Shot>().method("ChangeIsChagne", &BulletE9Control::ChangeIsChagne);
}

void BulletE9Control::Init(const Object& trs, EnemyBase& e) {
  constexpr float secondsOut = 0.8f;
  launch(e, trs.position());
  object().setRight(trs.right());
  // Changes the sign alone, so reuse from the pool does not alter the size.
  if (trs.right().x != 0) speed = std::copysign(speed, trs.right().x);
  isChange = false;
  direction = 1;
  invoke("ChangeIsChagne", secondsOut);
}

void BulletE9Control::onUpdate() {
  constexpr float turnRate = 5;
  // Going from 1 to -1 takes 2 / 5 = 0.4 s. At speed 6 the glaive covers 0.8 * 6 = 4.8 at full
  // pace and 0.6 more while slowing, so it comes back from 5.4 away.
  if (isChange) direction = engine::moveTowards(direction, -1, turnRate * time().delta);
  // The minus is there because the muzzle's x axis points against the throw: an axis to the right
  // gives a positive speed and a flight to the left.
  object().move({-direction * speed * time().delta, 0, 0});
}

void BulletE9Control::touchHero(PlayerControl& hero) { hero.hit(_par->damage); }

}  // namespace enemies
