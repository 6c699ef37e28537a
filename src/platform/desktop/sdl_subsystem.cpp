/*
 * Ties SDL's counted start and stop of a subsystem to an object's lifetime.
 */
#include "platform/desktop/sdl_subsystem.hpp"

#include <SDL.h>

#include <stdexcept>

namespace platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag) {
  if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
}

// Runs only if the constructor succeeded, so each stop matches one start.
SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(flag_); }

}  // namespace platform
