#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/input/input.hpp"
#include "platform/desktop/input_translator.hpp"
#include "platform/desktop/sdl_subsystem.hpp"

struct SDL_Window;

namespace platform {

/// The game's window, with a current OpenGL ES 3 context.
class Window {
 public:
  /// What has happened to the window itself since the last poll.
  struct News {
    bool closed = false;
    bool lostFocus = false;
    bool gainedFocus = false;
  };

  /// A resizable window of about that size. Throws, with one line for the player, if there is no display.
  static std::unique_ptr<Window> open(const std::string& title, glm::ivec2 size);
  /// A surface of exactly that many pixels that nobody sees. It needs no display.
  static std::unique_ptr<Window> offscreen(glm::ivec2 size);

  glm::ivec2 pixelSize() const;
  /// Shows what has been drawn, in step with the display where it allows that.
  void present();
  /// Posts the player's input since the last poll.
  News poll(engine::Input& input);

  /// For `open` and `offscreen`, which choose the video driver first.
  Window(const std::string& title, glm::ivec2 size, std::uint32_t sdlFlags);

 private:
  InputTranslator::Surface surface() const;

  SdlSubsystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  InputTranslator translator_;
};

}  // namespace platform
