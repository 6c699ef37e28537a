#pragma once

#include "core/behaviour.hpp"

namespace battle {

/// Follows the hero between two limits, shakes on request, and keeps all of the hero in what it shows.
class CameraControl final : public core::Behaviour {
 public:
  enum class CameraState { idle, move, shake };

  static inline engine::Ref<CameraControl> Instance;
  static void describe(engine::Type<CameraControl>& type);

  /// The y that the view is centred on.
  static constexpr float height = -0.5f;
  /// How far a shake throws the camera from its place, along each axis.
  static constexpr float shakeReach = 0.18f;

  /// Shakes for that many seconds, unless it already shakes for longer.
  void Shake(float countDown);
  /// The place that the camera is heading for: by the hero, within its limits. A shake throws it about there.
  engine::Vec3 heading() const;

  float minX = 0, MaxX = 0;  ///< The limits of the camera's x.
  CameraState cameraState = CameraState::idle;

 private:
  void onCreate() override;
  void onLateUpdate() override;
  void glideTo(engine::Vec3 target);
  void shakeAround(engine::Vec3 target, float heroX);
  /// Holds the hero in the view that the camera would show, standing at `steady`.
  void keepHeroInView(engine::Vec3 steady);

  double TimeShake = 0;  ///< When the shaking ends.
};

}  // namespace battle
