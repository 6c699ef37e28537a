/*
 * Measures what is visible of the chosen targets in screen pixels and lays this object over their
 * common bounds. surround() replaces the targets, and fit() measures them again at every late
 * update.
 */
#include "battle/tutorial/highlight.hpp"

#include "engine/ui/text.hpp"

namespace battle {
namespace {

using engine::Rect;

Rect joined(const Rect& a, const Rect& b) { return a.including(b.min).including(b.max); }

Rect wordBounds(const engine::Text& label) { return label.object().matrix().project(label.textBox()); }

/// A label's box is often much wider than its words, and a button's name may hang below its box.
Rect visibleBounds(const engine::Object& object) {
  if (const auto* label = object.find<engine::Text>()) return wordBounds(*label);
  Rect bounds = object.worldBox();
  for (const engine::Text* label : object.findAll<engine::Text>()) {
    if (label->running()) bounds = joined(bounds, wordBounds(*label));
  }
  return bounds;
}

}  // namespace

REGISTER_COMPONENT(Highlight);

void Highlight::describe(engine::Type<Highlight>& type) {
  type.field("margin", &Highlight::margin_).field("resizes", &Highlight::resizes_);
}

void Highlight::surround(std::vector<engine::Ref<engine::Object>> targets) {
  targets_ = std::move(targets);
  // Fitted at once, because TutorialControl::speak() reads the ring's position right after this
  // call.
  fit();
}

void Highlight::fit() const {
  std::optional<Rect> all;
  for (const engine::Object* target : targets_) {
    if (!target) continue;
    const Rect bounds = visibleBounds(*target);
    // The first target starts from its own bounds, so that no empty rectangle at the origin is
    // joined in.
    all = joined(all.value_or(bounds), bounds);
  }
  if (!all) return;
  if (!resizes_) return object().setPosition({all->center(), 0});
  // Bounds are in pixels, but margin and size are in the parent's units. At a scale of 2, a place
  // 300 pixels wide gets a size of 150.
  const float pixelsPerUnit = engine::length(object().parent()->matrix().x);
  const Rect place = all->grown(margin_ * pixelsPerUnit).within({{0, 0}, world().screen()});
  object().setPosition({place.center(), 0});
  object().setSize(place.size() / pixelsPerUnit);
}

}  // namespace battle
