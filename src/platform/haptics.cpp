#include "platform/haptics.hpp"

#include <SDL.h>

#include <stdexcept>

#include "engine/base/log.hpp"
#include "platform/desktop/sdl_subsystem.hpp"

namespace platform {
namespace {

/// The rumble of a game pad or a phone.
class Rumble final : public Haptics {
 public:
  Rumble() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
      // A device that opened but cannot rumble is closed when the next one replaces it, or by the
      // throw below.
      device_.reset(SDL_HapticOpen(index));
      if (device_ && SDL_HapticRumbleInit(device_.get()) == 0) return;
    }
    throw std::runtime_error("no device rumbles");
  }

  void vibrate() override { SDL_HapticRumblePlay(device_.get(), strength, milliseconds); }

 private:
  static constexpr float strength = 0.6f;
  static constexpr Uint32 milliseconds = 120;

  // Declared before the device, so that the device is closed while the subsystem still runs.
  SdlSubsystem subsystem_{SDL_INIT_HAPTIC};
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device_{nullptr, SDL_HapticClose};
};

}  // namespace

std::unique_ptr<Haptics> openHaptics() try {
  return std::make_unique<Rumble>();
} catch (const std::runtime_error& failure) {
  engine::log::debug("No vibration: {}", failure.what());
  return std::make_unique<CountedHaptics>();
}

}  // namespace platform
