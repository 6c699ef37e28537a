#pragma once

#include <memory>

namespace platform {

/// The device's vibration.
class Haptics {
 public:
  virtual ~Haptics() = default;
  /// One short buzz.
  virtual void vibrate() = 0;
};

/// Counts the buzzes that would have been felt.
class CountedHaptics final : public Haptics {
 public:
  void vibrate() override { ++count; }

  int count = 0;
};

/// The first haptic device that can rumble. On a machine without one, buzzes go nowhere.
std::unique_ptr<Haptics> openHaptics();

}  // namespace platform
