/*
 * Turns SDL events into the engine's key, text, wheel and pointer events, with positions in pixels
 * from the bottom left. It remembers which keys and pointers are down, and posts a release only
 * for a press it has recorded. That record also lets `releaseAll` end everything at once, after
 * which the real releases are ignored when they arrive.
 */
#include "platform/desktop/input_translator.hpp"

#include <SDL.h>

#include <memory>

namespace platform {
namespace {

using engine::Key;
using engine::PointerEvent;
using engine::Vec2;

// Two codes may share a key, as Return and keypad Enter do. If both are down, the first release
// posts the key's release and the second posts nothing.
constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_LEFT, Key::left},      {SDLK_RIGHT, Key::right},    {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},      {SDLK_SPACE, Key::space},    {SDLK_ESCAPE, Key::escape},
    {SDLK_AC_BACK, Key::escape}, {SDLK_DELETE, Key::del},     {SDLK_BACKSPACE, Key::backspace},
    {SDLK_RETURN, Key::enter},   {SDLK_KP_ENTER, Key::enter}, {SDLK_TAB, Key::tab},
    {SDLK_HOME, Key::home},      {SDLK_END, Key::end}};

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
  // Relies on `Key` starting with the letters in alphabetical order: C is 2 after A in both.
  if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return static_cast<Key>(symbol.sym - SDLK_a);
  for (const auto& [code, key] : namedKeys) {
    if (code == symbol.sym) return key;
  }
  // On a keyboard without Latin letters, a key is the letter at its place.
  if (symbol.sym > SDLK_DELETE && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
    return static_cast<Key>(symbol.scancode - SDL_SCANCODE_A);
  }
  // ASCII symbols without a row above end here, whatever their place on the keyboard.
  return std::nullopt;
}

/// The clipboard's text without line breaks and other control characters.
std::string pastedText() {
  const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
  std::string text = clipboard ? clipboard.get() : "";
  // The letter is taken as unsigned because bytes of UTF-8 text from 0x80 up may be negative as
  // plain `char`, and would then be erased as control characters.
  std::erase_if(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; });
  return text;
}

/// From shares of the window, counted from its top left.
Vec2 toPixels(Vec2 share, Vec2 pixels) { return Vec2{share.x, 1 - share.y} * pixels; }

}  // namespace

void InputTranslator::translate(const SDL_Event& event, const Surface& surface, engine::Input& input) {
  const auto mouse = [&](Phase phase, int x, int y) {
    // Mouse events are in window points, which can differ from pixels. In a window of 800 by 600
    // points and 1600 by 1200 pixels, (200, 150) becomes (400, 900).
    mouse_ = toPixels(Vec2(x, y) / surface.points, surface.pixels);
    pointer(PointerEvent::mouse, phase, mouse_, input);
  };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return key(event.key, input);
    case SDL_TEXTINPUT:
      return input.post(engine::TextEvent{event.text.text});
    case SDL_MOUSEMOTION:
      return mouse(Phase::move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::down : Phase::up, event.button.x,
                   event.button.y);
    case SDL_MOUSEWHEEL:
      // Placed at the last mouse position seen.
      return input.post(engine::WheelEvent{event.wheel.preciseY, mouse_});
    case SDL_FINGERDOWN:
      return touch(event.tfinger, Phase::down, surface.pixels, input);
    case SDL_FINGERMOTION:
      return touch(event.tfinger, Phase::move, surface.pixels, input);
    case SDL_FINGERUP:
      return touch(event.tfinger, Phase::up, surface.pixels, input);
    default:
      return;
  }
}

void InputTranslator::releaseAll(engine::Input& input) {
  for (const Key held : heldKeys_) input.post(engine::KeyEvent{held, false});
  for (const auto& [finger, position] : heldPointers_) input.post(PointerEvent{finger, Phase::up, position});
  heldKeys_.clear();
  heldPointers_.clear();
  fingers_.clear();
}

void InputTranslator::key(const SDL_KeyboardEvent& event, engine::Input& input) {
  const auto key = keyOf(event.keysym);
  if (!key) return;
  if (event.type == SDL_KEYUP) {
    if (heldKeys_.erase(*key)) input.post(engine::KeyEvent{*key, false});
  } else if (*key == Key::v && (event.keysym.mod & KMOD_CTRL)) {
    // The V is not recorded as held, so its release posts nothing.
    input.post(engine::TextEvent{pastedText()});
  } else {
    heldKeys_.insert(*key);
    input.post(engine::KeyEvent{*key, true, event.repeat != 0});
  }
}

void InputTranslator::touch(const SDL_TouchFingerEvent& event, Phase phase, Vec2 pixels,
                            engine::Input& input) {
  if (phase == Phase::down) {
    // Takes the lowest number not held. With 0 and 1 down, lifting 0 lets the next finger be 0
    // while the other stays 1.
    int unused = 0;
    while (heldPointers_.contains(unused)) ++unused;
    fingers_.emplace(event.fingerId, unused);
  }
  const auto finger = fingers_.find(event.fingerId);
  // A finger whose press was not seen, or was ended by `releaseAll`, is ignored until it is put
  // down again.
  if (finger == fingers_.end()) return;
  pointer(finger->second, phase, toPixels({event.x, event.y}, pixels), input);
  if (phase == Phase::up) fingers_.erase(finger);
}

void InputTranslator::pointer(int finger, Phase phase, Vec2 position, engine::Input& input) {
  if (phase == Phase::up) {
    if (!heldPointers_.erase(finger)) return;
  } else if (phase == Phase::down || heldPointers_.contains(finger)) {
    // Moves update the position of a held pointer, so `releaseAll` lifts it where it last was. A
    // mouse moving with no button down is posted but not recorded.
    heldPointers_[finger] = position;
  }
  input.post(PointerEvent{finger, phase, position});
}

}  // namespace platform
