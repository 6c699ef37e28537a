#include "battle/battle_camera.hpp"

#include "battle/hero/hero.hpp"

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
      return object().setPosition(target);
    case CameraState::move:
      return glideTo(target);
    case CameraState::shake:
      return shakeAround(target, heroX);
  }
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
