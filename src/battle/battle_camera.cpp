#include "battle/battle_camera.hpp"

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace battle {
namespace {

/// The share of the way to its target that a gliding camera covers in a frame.
constexpr float glideShare = 0.1f;
constexpr float shakeReach = 0.18f;
/// After a shake, the camera glides to a hero who is further away than this, and otherwise snaps.
constexpr float snapDistance = 1;

}  // namespace

REGISTER_COMPONENT(CameraControl);

void CameraControl::describe(engine::Type<CameraControl>& type) {
  type.field("minX", &CameraControl::minX)
      .field("MaxX", &CameraControl::MaxX)
      .method("Shake", &CameraControl::Shake);
}

void CameraControl::onCreate() {
  Instance = this;
  TimeShake = time().now;
}

void CameraControl::Shake(float countDown) {
  cameraState = CameraState::shake;
  TimeShake = std::max(TimeShake, time().now + countDown);
}

void CameraControl::onLateUpdate() {
  if (!PlayerControl::Instance) return;
  const float heroX = PlayerControl::Instance->object().position().x;
  const engine::Vec3 target{std::max(minX, std::min(heroX, MaxX)), height, object().position().z};
  switch (cameraState) {
    case CameraState::idle:
      object().setPosition(target);
      break;
    case CameraState::move:
      glideTo(target);
      break;
    case CameraState::shake:
      shakeAround(target, heroX);
      break;
  }
  keepHeroInView();
}

// Where the camera can't follow him further, at the ends of the field, the sides of the view hold the hero
// back. They hold what is drawn of him, posed as this frame shows him: his reach changes with every blow, and
// his sword and cape stick out beyond his body by more than a fixed margin would allow for without narrowing
// the field for all the rest. Done here, after the pose and the camera's own move, the picture never cuts
// him.
void CameraControl::keepHeroInView() {
  PlayerControl& hero = *PlayerControl::Instance;
  if (!GameManager::Instance || !hero.anim || !world().camera) return;
  const engine::Rect view = world().camera->view(), figure = engine::figureBounds(hero.anim->object());
  if (figure.empty()) return;
  const float shift = figure.min.x < view.min.x   ? view.min.x - figure.min.x
                      : figure.max.x > view.max.x ? view.max.x - figure.max.x
                                                  : 0;
  if (shift != 0) hero.object().setPosition(hero.object().position() + engine::Vec3{shift, 0, 0});
}

void CameraControl::glideTo(engine::Vec3 target) {
  const engine::Vec3 place = engine::mix(object().position(), target, glideShare);
  object().setPosition(place);
  if (engine::length(target - place) <= time().delta) cameraState = CameraState::idle;
}

void CameraControl::shakeAround(engine::Vec3 target, float heroX) {
  if (time().scale > 0) {
    const auto jolt = [&] { return random().range(-shakeReach, shakeReach); };
    object().setPosition(target + engine::Vec3{jolt(), jolt(), 0});
  }
  if (time().now < TimeShake) return;
  const bool far = std::abs(heroX - object().position().x) > snapDistance;
  cameraState = far ? CameraState::move : CameraState::idle;
  if (!far) object().setPosition(target);
}

}  // namespace battle
