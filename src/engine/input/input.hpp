#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

// clang-format off
enum class Key {
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  left, right, up, down, space, escape, backspace, del, enter, tab, home, end, count
};
// clang-format on

/// The key called "left", "space", "a" and so on.
std::optional<Key> keyNamed(std::string_view name);

struct KeyEvent {
  Key key;
  bool down;
  bool repeat = false;  ///< Sent again because the key is held; only text fields heed it.
};

/// A finger, or the mouse with its left button. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  enum class Phase { down, move, up };
  static constexpr int mouse = -1;

  int finger;
  Phase phase;
  Vec2 position;
};

/// Notches of the mouse wheel, positive away from the user, at the mouse's position.
struct WheelEvent {
  float notches;
  Vec2 position;
};

/// Typed or pasted text, in UTF-8.
struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent>;

/// Gathers events between steps and shows them to one step, so a press and its release are never lost.
class Input {
 public:
  void post(InputEvent event) { queued_.push_back(std::move(event)); }
  /// Makes the posted events those of the new step.
  void beginStep();

  /// Whether the key is down, or was at any moment of this step.
  bool held(Key key) const { return !keysHidden_ && (held_[index(key)] || pressed(key)); }
  bool pressed(Key key) const { return !keysHidden_ && pressed_[index(key)]; }
  bool released(Key key) const { return !keysHidden_ && released_[index(key)]; }
  /// Hides this step's press of a key from the game: a text field has taken it.
  void consume(Key key);
  /// Hides all keys from the game for this step. It still follows them, so that a key held meanwhile reads as
  /// held afterwards.
  void hideKeys() { keysHidden_ = true; }

  /// Where a finger or the mouse last was.
  Vec2 pointer() const { return pointer_; }
  /// Whether a pointer went down in this step.
  bool pointerPressed() const { return pointerPressed_; }
  /// False from the touch of a finger until a key is pressed.
  bool usingKeyboard() const { return usingKeyboard_; }

  const std::vector<InputEvent>& events() const { return events_; }

 private:
  using Keys = std::bitset<static_cast<std::size_t>(Key::count)>;
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  void note(const KeyEvent& event);
  void note(const PointerEvent& event);

  std::vector<InputEvent> queued_, events_;
  Keys held_, pressed_, released_;
  Vec2 pointer_{0};
  bool pointerPressed_ = false;
  bool usingKeyboard_ = true;
  bool keysHidden_ = false;
};

}  // namespace engine
