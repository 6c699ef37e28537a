/*
 * Launches the bosses' shots and decides what ends them. The skull and the fan end on the hero
 * they hit, while the rain passes through him and ends by time. The beam stays until `Des` starts
 * its fading clip, and `deactive` then gives it back to the pool.
 */
#include "enemies/bosses/boss_shots.hpp"

#include "battle/hero/hero.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"

namespace enemies {

using battle::PlayerControl;
using engine::Object;

REGISTER_COMPONENT(BulletBoss1Control);
REGISTER_COMPONENT(BulletBoss2Control);
REGISTER_COMPONENT(BulletBoss3Control);
REGISTER_COMPONENT(Bullet2Boss3Control);

void StraightShot::touchHero(PlayerControl& hero) {
  DisableObj();
  hero.hit(damage, true, object().position());
}

// The skull

void BulletBoss1Control::Init(const Object& trs, EnemyBase& e) {
  launch(e, trs.position());
  // The shot flies along its own right, while the muzzle's right points backwards, hence the sign.
  object().setRight(-trs.right());
}

// The beam

void BulletBoss2Control::describe(engine::Type<BulletBoss2Control>& type) {
  type.field("ani", &BulletBoss2Control::ani)
      .field("_partucle", &BulletBoss2Control::_partucle)
      .field("d", &BulletBoss2Control::d)
      .method("deactive", &BulletBoss2Control::deactive);
}

void BulletBoss2Control::Init(EnemyBase& e) {
  object().setRight(e.object().right());  // He breathes it from either end of the arena.
  _partucle->play();
  ani->play("BulletBoss2");
  d->EBase = &e;
}

void BulletBoss2Control::Des() {
  constexpr std::string_view fading = "bulletBoss2Deactive";
  if (!object().activeInScene()) return;
  _partucle->stop();
  // `Des` may come again while the beam fades; starting the clip anew would draw out the end.
  if (ani->current() != fading) ani->play(fading);
}

void BulletBoss2Control::deactive() {
  if (object().activeInScene()) engine::Pool::despawn(object());
}

// The fan

void BulletBoss3Control::Init(const Object& trs, EnemyBase& e, engine::Vec3 euler) {
  launch(e, trs.position());
  object().setRotation(euler);
  seen_ = false;
}

void BulletBoss3Control::onUpdate() {
  StraightShot::onUpdate();
  const bool visible = world().camera->view().contains(object().position());
  // Ends the shot only on the frame where it goes from seen to unseen, so one fired from outside
  // the view can still fly in.
  if (std::exchange(seen_, visible) && !visible) DisableObj();
}

// The rain

void Bullet2Boss3Control::Init(float angles, float d) {
  constexpr float startDistance = 15;
  object().setRotation({0, 0, angles});
  // At 90 degrees right points up, so the shot starts 15 above the hero and falls through the spot
  // where he stood.
  object().setPosition(PlayerControl::Instance->object().position() + object().right() * startDistance);
  damage = d;
  invoke("DisableObj", delayTime);
}

void Bullet2Boss3Control::touchHero(PlayerControl& hero) { hero.hit(damage); }

}  // namespace enemies
