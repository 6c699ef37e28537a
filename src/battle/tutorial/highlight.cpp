#include "battle/tutorial/highlight.hpp"

#include "engine/ui/text.hpp"

namespace battle {
namespace {

/// A label's box is often much wider than its words.
engine::Rect visibleBounds(const engine::Object& object) {
  const auto* label = object.find<engine::Text>();
  return label ? object.matrix().project(label->textBox()) : object.worldBox();
}

}  // namespace

REGISTER_COMPONENT(Highlight);

void Highlight::describe(engine::Type<Highlight>& type) {
  type.field("margin", &Highlight::margin_).field("resizes", &Highlight::resizes_);
}

void Highlight::surround(std::vector<engine::Ref<engine::Object>> targets) {
  targets_ = std::move(targets);
  fit();
}

void Highlight::fit() const {
  std::optional<engine::Rect> all;
  for (const engine::Object* target : targets_) {
    if (!target) continue;
    const engine::Rect bounds = visibleBounds(*target);
    all = all.value_or(bounds).including(bounds.min).including(bounds.max);
  }
  if (!all) return;
  object().setPosition({all->center(), 0});
  if (!resizes_) return;
  const float pixelsPerUnit = engine::length(object().parent()->matrix().x);
  object().setSize(all->size() / pixelsPerUnit + 2.f * margin_);
}

}  // namespace battle
