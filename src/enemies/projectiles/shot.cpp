/*
 * Carries a pooled projectile from launch to its return to the pool. launch places it, copies the
 * shooter's damage and starts the time limit. A touch, that limit or its ShotList ends it through
 * DisableObj, which shows the ending and then calls vanish. List and shot refer to each other, and
 * vanish cuts both links before the object can be reused.
 */
#include "enemies/projectiles/shot.hpp"

#include "battle/hero/hero.hpp"
#include "enemies/enemy.hpp"
#include "engine/physics/collider.hpp"

namespace enemies {

using engine::Vec3;

void ShotList::add(Shot& shot) {
  shots_.emplace_back(&shot);
  shot.list_ = this;
}

void ShotList::removeAll() {
  // Each shot that ends looks for itself in the list, so the walk is over a copy.
  const std::vector<engine::Ref<Shot>> shots = std::exchange(shots_, {});
  for (auto shot = shots.rbegin(); shot != shots.rend(); ++shot) {
    if (*shot) (*shot)->DisableObj();
  }
}

void ShotList::removeOldest() {
  if (!shots_.empty() && shots_.front()) shots_.front()->DisableObj();
}

void Shot::describe(engine::Type<Shot>& type) {
  type.field("speed", &Shot::speed)
      .field("delayTime", &Shot::delayTime)
      .field("rbody", &Shot::rbody)
      .field("endEffect", &Shot::endEffect_)
      .field("endEffectLag", &Shot::endEffectLag_)
      .method("DisableObj", &Shot::DisableObj);
}

void Shot::launch(EnemyBase& shooter, Vec3 from) {
  object().setPosition(from);
  E = &shooter;
  damage = shooter.damage;
  // The object is reused, so a timer from its last flight could still be pending. A kind with a
  // timer of its own must set it after launch.
  cancelInvoke();
  invoke("DisableObj", delayTime);
}

void Shot::DisableObj() {
  // Without this test, touching hero and ground together would show the ending twice.
  if (!object().activeInScene()) return;
  showEnd();
  vanish();
}

void Shot::vanish() {
  if (!object().activeInScene()) return;
  // After ShotList::forget the shot still refers to its list, and the erase then finds nothing to
  // remove.
  if (list_) std::erase_if(list_->shots_, [this](const auto& shot) { return shot.get() == this; });
  list_ = nullptr;
  cancelInvoke();
  engine::Pool::despawn(object());
}

void Shot::pointAlongFlight() { object().setRight({rbody->velocity, 0}); }

void Shot::showEnd() {
  // With a lag of 0.5, a shot whose x axis points right shows its end 0.5 to its left.
  if (!endEffect_.empty()) showEffectAt(object().position() - object().right() * endEffectLag_);
}

engine::Object& Shot::showEffectAt(Vec3 position) const {
  engine::Object& effect =
      world().pool("effect").spawn(endEffect_, {position.x, position.y, EnemyBase::effectDepth});
  effect.setLocalScale(object().localScale());
  return effect;
}

void Shot::touchHero(battle::PlayerControl& hero) {
  DisableObj();
  hero.hit(damage);
}

void Shot::onTriggerEnter(const engine::Contact& contact) {
  if (contact.other.tag == "Player") {
    touchHero(contact.other.get<battle::PlayerControl>());
  } else if (contact.other.tag == "ground") {
    touchGround();
  }
}

}  // namespace enemies
