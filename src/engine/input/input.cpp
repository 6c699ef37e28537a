/*
 * Turns the events posted since the last step into the key and pointer state of the new one.
 * `beginStep` clears what belongs to a single step and replays the events in order through `note`.
 * Held keys and the pointer's position carry over.
 */
#include "engine/input/input.hpp"

#include <array>

namespace engine {

std::optional<Key> keyNamed(std::string_view name) {
  // "c" gives 2, which is `Key::c`, as the letters come first in the enum.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(name[0] - 'a');
  constexpr std::array<std::string_view, 12> names{"left",      "right",  "up",    "down", "space", "escape",
                                                   "backspace", "delete", "enter", "tab",  "home",  "end"};
  const auto* found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  // The names must keep the enum's order from `Key::left` on.
  return static_cast<Key>(static_cast<int>(Key::left) + (found - names.begin()));
}

void Input::beginStep() {
  events_.clear();
  events_.swap(queued_);
  pressed_.reset();
  released_.reset();
  pointerPressed_ = false;
  keysHidden_ = false;
  for (const InputEvent& event : events_) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) note(*key);
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) note(*pointer);
  }
}

void Input::consume(Key key) {
  held_.reset(index(key));
  pressed_.reset(index(key));
}

void Input::note(const KeyEvent& event) {
  const std::size_t key = index(event.key);
  // After `consume` the key counts as up, so its real release changes nothing here and isn't
  // reported either.
  if (event.repeat || held_[key] == event.down) return;
  held_[key] = event.down;
  (event.down ? pressed_ : released_).set(key);
  usingKeyboard_ = true;
}

void Input::note(const PointerEvent& event) {
  pointer_ = event.position;
  if (event.phase != PointerEvent::Phase::down) return;
  pointerPressed_ = true;
  if (event.finger != PointerEvent::mouse) usingKeyboard_ = false;
}

}  // namespace engine
