#pragma once

#include <cstdint>

namespace platform {

/// Keeps one of SDL's subsystems (`SDL_INIT_VIDEO` and so on) running. Throws SDL's message if it won't
/// start.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  std::uint32_t flag_;
};

}  // namespace platform
