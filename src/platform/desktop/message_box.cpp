#include "platform/desktop/message_box.hpp"

#include <SDL.h>

#include "engine/base/log.hpp"

namespace platform {

void showMessageBox(const std::string& title, const std::string& message) {
  // SDL draws the box with the display's own driver, which runs only while some part of the game holds it;
  // the game's window may be gone by now.
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
    engine::log::debug("No box for the message: {}", SDL_GetError());
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
