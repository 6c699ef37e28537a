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
/// How far beyond the bottom and the top of the view the hero may stand.
constexpr float bottomMargin = 0.3f, topMargin = 0.2f;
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

engine::Vec3 CameraControl::heading() const {
  if (!PlayerControl::Instance) return object().position();
  const float heroX = PlayerControl::Instance->object().position().x;
  return {std::max(minX, std::min(heroX, MaxX)), height, object().position().z};
}

void CameraControl::onLateUpdate() {
  if (!PlayerControl::Instance) return;
  const float heroX = PlayerControl::Instance->object().position().x;
  const engine::Vec3 target = heading();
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
  keepHeroInView(target);
}

// The hero is held in the view that the camera is heading for, and not in the one that a shake throws about,
// or every jolt at an end of the field would push him. Where the camera can't follow him further, the sides
// of that view hold what is drawn of him, posed as this frame shows him: his reach changes with every blow,
// and his sword and cape stick out beyond his body by more than a fixed margin would allow for without
// narrowing the field for all the rest. Done here, after the pose, nothing but a shake cuts him. The bottom
// and the top of that view hold where he stands, with their margins.
void CameraControl::keepHeroInView(engine::Vec3 steady) {
  PlayerControl& hero = *PlayerControl::Instance;
  const GameManager* battle = GameManager::Instance;
  if (!battle || !hero.anim || !world().camera) return;
  engine::Vec3 at = hero.object().position();
  const engine::Rect view = engine::Rect::around({steady.x, steady.y}, world().camera->view().size());
  if (const engine::Rect figure = engine::figureBounds(hero.anim->object()); !figure.empty()) {
    at.x += figure.min.x < view.min.x   ? view.min.x - figure.min.x
            : figure.max.x > view.max.x ? view.max.x - figure.max.x
                                        : 0;
  }
  at.y = std::clamp(at.y, steady.y + battle->ScreenHeight + bottomMargin,
                    steady.y - battle->ScreenHeight - topMargin);
  if (at != hero.object().position()) hero.object().setPosition(at);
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
