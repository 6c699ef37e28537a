/*
 * Opens the game's window with its OpenGL ES context, shows frames and gathers events. `open` and
 * `offscreen` set SDL's hints first, because the constructor starts the video subsystem, which
 * reads the driver hint. After that, `poll` empties SDL's queue: changes of focus and the wish to
 * quit go into `News`, and events other than the window's own go through the translator into the
 * engine's input.
 */
#include "platform/desktop/window.hpp"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

constexpr glm::ivec2 smallestSize{480, 270};

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Left to itself, SDL falls back to drivers that show nothing, and the game would run unseen.
void chooseVisibleDriver() {
  // Drops the override that `offscreen` may have left, which a plain `SDL_SetHint` could not
  // replace.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (isSet("SDL_VIDEODRIVER")) return;
  const bool wayland = isSet("WAYLAND_DISPLAY");
  if (!wayland && !isSet("DISPLAY")) throw std::runtime_error("there is no display");
  // SDL tries the list in order, so with Wayland present X11 is still the second choice.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, glm::ivec2 size) try {
  chooseVisibleDriver();
  // Without these two, SDL would also report a finger as a mouse and a mouse as a finger, and one
  // press would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  auto window = std::make_unique<Window>(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window->window_.get(), smallestSize.x, smallestSize.y);
  // Applies to the current context, so it must follow the constructor. A refusal is ignored, and
  // frames are then shown without waiting for the display.
  SDL_GL_SetSwapInterval(1);
  return window;
} catch (const std::runtime_error& failure) {
  throw std::runtime_error(std::string("Cannot open a window: ") + failure.what());
}

std::unique_ptr<Window> Window::offscreen(glm::ivec2 size) {
  // The override priority wins over an `SDL_VIDEODRIVER` in the environment, which a normal hint
  // would not.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody polls for the quit that Ctrl+C would become.
  return std::make_unique<Window>("", size, 0);
}

// The members are declared so that the context goes first, then the window, then the video
// subsystem. This also cleans up when the body throws.
Window::Window(const std::string& title, glm::ivec2 size, std::uint32_t sdlFlags)
    : video_(SDL_INIT_VIDEO), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(colour, 8);

  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, sdlFlags | SDL_WINDOW_OPENGL));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // Catches both failures: without a window no context is tried, and it stays null.
  if (!context_) throw std::runtime_error(SDL_GetError());
}

glm::ivec2 Window::pixelSize() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

Window::News Window::poll(engine::Input& input) {
  News news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      news.closed = true;
    } else if (event.type != SDL_WINDOWEVENT) {
      // The size is asked for anew for each event, as the window may have been resized since the
      // last one.
      translator_.translate(event, surface(), input);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      // Losing focus cancels an earlier gain, but not the reverse: gained then lost reports only
      // the loss, lost then gained reports both.
      news.lostFocus = true;
      news.gainedFocus = false;
      translator_.releaseAll(input);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      news.gainedFocus = true;
    }
  }
  return news;
}

// On a display of double density this could be 800x600 points and 1600x1200 pixels.
InputTranslator::Surface Window::surface() const {
  glm::ivec2 points{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  return {points, pixelSize()};
}

}  // namespace platform
