/*
 * Checks the way from SDL's events to the engine's input. A test pushes events into SDL's queue, a
 * window's poll translates them into an Input, and beginStep makes them visible to the step that
 * is then examined. The translator is also called directly where the sizes of the display matter,
 * and opening a window with no display has to fail with a clear message.
 */
#include "platform/desktop/window.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using engine::Key;
using engine::PointerEvent;

void push(SDL_Event event) { SDL_PushEvent(&event); }

std::vector<PointerEvent> pointerEvents(const engine::Input& input) {
  std::vector<PointerEvent> found;
  for (const auto& event : input.events()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) found.push_back(*pointer);
  }
  return found;
}

}  // namespace

TEST(Window, WithNoDisplayItSaysSoRatherThanRunUnseen) {
  for (const char* variable : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "DISPLAY"}) unsetenv(variable);
  const auto open = [] { Window::open("", {640, 360}); };
  EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>("Cannot open a window: there is no display"));
  // Now a display is named but cannot be reached, so the opening itself has to fail.
  setenv("DISPLAY", ":4711", 1);
  EXPECT_THROW(open(), std::runtime_error);
}

TEST(Window, LosingFocusLetsGoOfKeysAndFingers) {
  using enum PointerEvent::Phase;
  using testing::FieldsAre;
  const auto window = Window::offscreen({400, 200});
  engine::Input input;
  push({.key{.type = SDL_KEYDOWN, .keysym{.sym = SDLK_LEFT}}});
  // SDL gives fingers as fractions from the top left, the engine counts from the bottom: 0.25 of
  // 400 is 100, and 0.25 of 200 is 50 from the top, thus 150.
  push({.tfinger{.type = SDL_FINGERDOWN, .fingerId = 9000, .x = 0.25f, .y = 0.25f}});
  window->poll(input);
  input.beginStep();
  EXPECT_TRUE(input.held(Key::left));
  EXPECT_THAT(pointerEvents(input), testing::ElementsAre(FieldsAre(0, down, engine::Vec2{100, 150})));

  push({.window{.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  // The loss of focus has already lifted this finger. Its own release, which comes after, must not
  // give a second `up`.
  push({.tfinger{.type = SDL_FINGERUP, .fingerId = 9000}});
  EXPECT_TRUE(window->poll(input).lostFocus);
  input.beginStep();
  EXPECT_FALSE(input.held(Key::left));
  EXPECT_THAT(pointerEvents(input), testing::ElementsAre(FieldsAre(0, up, engine::Vec2{100, 150})));
}

TEST(Window, ControlVPastesOneLineAndPressesNoKey) {
  const auto window = Window::offscreen({400, 200});
  SDL_SetClipboardText("sir@example.org\r\n");
  push({.key{.type = SDL_KEYDOWN, .keysym{.sym = SDLK_v, .mod = KMOD_LCTRL}}});
  engine::Input input;
  window->poll(input);
  input.beginStep();
  // A single event: the text without its line end, and none for the key V.
  ASSERT_EQ(input.events().size(), 1);
  EXPECT_EQ(std::get<engine::TextEvent>(input.events()[0]).text, "sir@example.org");
}

TEST(InputTranslator, TheMouseIsPlacedInPixelsOnAHighDensityDisplay) {
  engine::Input input;
  InputTranslator{}.translate(
      {.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
      {.points{400, 200}, .pixels{800, 400}}, input);
  input.beginStep();
  // Two pixels to a point: 100 becomes 200, and 50 becomes 100 from the top, which is 300 from the
  // bottom of 400.
  EXPECT_EQ(input.pointer(), engine::Vec2(200, 300));
}

}  // namespace platform
