/*
 * Turns a step's input events into calls on controls. Pointer events are resolved by a hit test
 * through the canvases, and holds_ remembers which control each finger has and where it started. A
 * hold can pass to another control while the finger is down: to a scroll view once the drag is
 * long enough, or to a neighbour that slides. Keys and text go to the focused field, which a press
 * anywhere clears first.
 */
#include "engine/ui/pointers.hpp"

#include <ranges>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"

namespace engine {
namespace {

/// How far a finger moves, in units of the interface, before it is scrolling rather than tapping.
constexpr float dragThreshold = 12;

// Children are tried from last to first and before the object's own control, so a later sibling
// wins over an earlier one and a child over its parent. A mask that does not contain the point
// rules out everything below it.
Control* topmost(const Object& object, Vec2 point) {
  if (!object.active() || (object.find<Mask>() && !object.worldBox().contains(point))) return nullptr;
  for (const Object* child : std::views::reverse(object.children())) {
    if (Control* found = topmost(*child, point)) return found;
  }
  Control* own = object.find<Control>();
  return own && own->enabled() && own->covers(point) ? own : nullptr;
}

}  // namespace

Control* Pointers::controlAt(Vec2 point) const {
  if (!Rect{{0, 0}, world_.screen()}.contains(point)) return nullptr;
  const std::vector<const Canvas*> canvases = Canvas::shown(world_);
  for (const Canvas* canvas : std::views::reverse(canvases)) {
    if (Control* found = topmost(canvas->object(), point)) return found;
  }
  return nullptr;
}

void Pointers::dispatch() {
  // A control that was hidden under a finger still hears of the release, so that nothing stays held.
  for (const auto& [finger, hold] : std::map(holds_)) {
    // The loop runs over a copy because release takes entries out of holds_.
    if (!hold.control || !hold.control->running()) release(finger, false);
  }
  if (focus && !focus->running()) focus = nullptr;
  for (const InputEvent& event : world_.input().events()) {
    std::visit([this](const auto& which) { handle(which); }, event);
  }
}

void Pointers::handle(const PointerEvent& event) {
  if (event.phase == PointerEvent::Phase::move) return move(event.finger, event.position);
  Control* control = controlAt(event.position);
  const auto held = holds_.find(event.finger);
  // It counts as a tap only when the finger lifts over the control that holds it. On a new press,
  // a hold left over from the same finger ends here without a tap.
  release(event.finger,
          event.phase == PointerEvent::Phase::up && held != holds_.end() && held->second.control == control);
  if (event.phase == PointerEvent::Phase::up) return;

  focus = nullptr;
  // Any control under the finger keeps the press from the world, even one that press then ignores
  // as not interactable.
  if (control) return press(event.finger, *control, event.position);
  if (world_.camera) world_.physics().click(world_.camera->screenToWorld(event.position));
}

void Pointers::handle(const WheelEvent& event) const {
  const Control* control = controlAt(event.position);
  if (ScrollView* view = control ? control->object().findInParents<ScrollView>() : nullptr)
    view->scrollBy(event.notches);
}

void Pointers::handle(const KeyEvent& event) {
  // Escape is not consumed, so it stays available to others while a field has the focus.
  if (!focus || !event.down || event.key == Key::escape) return;
  world_.input().consume(event.key);
  focus->press(event.key);
}

void Pointers::handle(const TextEvent& event) const {
  if (focus) focus->type(event.text);
}

void Pointers::press(int finger, Control& control, Vec2 point) {
  if (!control.interactable) return;
  holds_[finger] = {control, point};
  control.guarded([&] { control.onPointerDown(point); });
}

void Pointers::move(int finger, Vec2 point) {
  const auto found = holds_.find(finger);
  if (found == holds_.end()) return;
  // A copy, since release below removes the entry while start is still needed.
  const auto [control, start] = found->second;

  ScrollView* view = control->yieldsToScrolling() ? control->object().findInParents<ScrollView>() : nullptr;
  Control* heir = nullptr;
  if (view) {
    const float travelled = std::abs(view->horizontal() ? point.x - start.x : point.y - start.y);
    // The threshold grows with the interface's scale: at a scale of 2 the finger has to travel
    // more than 24 pixels.
    if (travelled > dragThreshold * length(view->object().matrix().y)) heir = view;
  } else if (control->slides()) {
    Control* under = controlAt(point);
    if (under && under != control && under->slides()) heir = under;
  }
  if (!heir) return control->guarded([&, &control = control] { control->onPointerMove(point); });
  release(finger, false);
  // The scroll view is pressed at the original start, so the move that follows gives it the whole
  // distance and the content does not lag behind the finger.
  press(finger, *heir, view ? start : point);
  move(finger, point);
}

void Pointers::release(int finger, bool tapped) {
  // The entry leaves holds_ before the control is told, so its handler already finds the finger
  // free.
  const auto hold = holds_.extract(finger);
  if (!hold) return;
  if (Control* control = hold.mapped().control) control->guarded([&] { control->onPointerUp(tapped); });
}

}  // namespace engine
