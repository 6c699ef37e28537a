/*
 * Keeps the typed characters and a cursor, an index between 0 and their count, and shows them
 * through a label, a caret and a placeholder. Pointers calls type and press on the field that has
 * the focus. These change only the characters and the cursor; onLateUpdate then brings the label,
 * the caret and the scrolling up to date.
 */
#include "engine/ui/text_field.hpp"

#include "engine/base/utf8.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointers.hpp"
#include "engine/ui/text.hpp"

namespace engine {

REGISTER_COMPONENT(TextField);

void TextField::describe(Type<TextField>& type) {
  type.extends<Control>()
      .field("label", &TextField::label_)
      .field("placeholder", &TextField::placeholder_)
      .field("caret", &TextField::caret_)
      .field("limit", &TextField::limit_)
      .field("masked", &TextField::masked)
      .field("onSubmit", &TextField::onSubmit_);
}

void TextField::onLoad() { check(onSubmit_, object()); }

std::string TextField::text() const { return encodeUtf8(characters_); }

void TextField::setText(std::string_view text) {
  characters_.clear();
  cursor_ = 0;
  // Goes through type, so the limit and the filter hold for text set by code as well.
  type(text);
}

bool TextField::focused() const { return world().pointers().focus == this; }

void TextField::focus() {
  world().pointers().focus = this;
  cursor_ = characters_.size();
  lastEdit_ = time().unscaledNow();
}

void TextField::onPointerDown(Vec2 point) {
  focus();
  // Brings the point into the label's space and measures it from the text's left edge, as offsetOf
  // does.
  const float x = label_->object().matrix().inverse().project(point).x - label_->textBox().min.x;
  while (cursor_ > 0 && x < (label_->offsetOf(cursor_ - 1) + label_->offsetOf(cursor_)) / 2) --cursor_;
}

void TextField::type(std::string_view text) {
  for (const char32_t character : decodeUtf8(text)) {
    // Line ends and tabs are dropped here, which keeps the field to one line.
    const bool printable = character >= ' ' && character != 0x7f;
    if (printable && std::ssize(characters_) < limit_) characters_.insert(cursor_++, 1, character);
  }
  lastEdit_ = time().unscaledNow();
}

void TextField::press(Key key) {
  if (key == Key::backspace && cursor_ > 0) characters_.erase(--cursor_, 1);
  // At the end of the text this erases nothing, as the position equals the size.
  if (key == Key::del) characters_.erase(cursor_, 1);
  if (key == Key::left && cursor_ > 0) --cursor_;
  if (key == Key::right && cursor_ < characters_.size()) ++cursor_;
  if (key == Key::home) cursor_ = 0;
  if (key == Key::end) cursor_ = characters_.size();
  if (key == Key::tab) focusNext();
  if (key == Key::enter) run(onSubmit_, object());
  lastEdit_ = time().unscaledNow();
}

void TextField::focusNext() {
  // The field has to stand under a Canvas.
  std::vector<TextField*> fields = object().findInParents<Canvas>()->object().findAll<TextField>();
  // Puts the fields after this one first and this one last: from B, the fields A, B, C become C,
  // A, B.
  std::ranges::rotate(fields, std::ranges::find(fields, this) + 1);
  const auto next = std::ranges::find_if(fields, [this](const TextField* field) {
    // Skips fields that are hidden or covered at their centre, so Tab cannot reach behind a
    // dialog.
    return world().pointers().controlAt(field->object().worldBox().center()) == field;
  });
  if (next != fields.end()) (*next)->focus();
}

void TextField::onLateUpdate() {
  // Masking keeps one dot for each character, so the cursor's index still fits the label's
  // offsets.
  label_->setLiteral(encodeUtf8(masked ? std::u32string(characters_.size(), U'•') : characters_));
  if (placeholder_) placeholder_->setActive(characters_.empty());

  // The line slides left just far enough to keep the caret in view.
  const float caretX = label_->offsetOf(cursor_);
  const float room = label_->object().parent()->box().size().x - caret_->size().x;
  // A caret at 230 with room for 200 slides the line by 30. Without the focus the line shows its
  // start.
  const float slide = focused() ? std::max(0.f, caretX - room) : 0;
  label_->object().setLocalPosition({-slide, 0, 0});
  caret_->setLocalPosition({caretX - slide, 0, 0});
  // Lit for the first 0.6 of each second since the last edit, so the caret stays visible while
  // typing.
  caret_->setActive(focused() && std::fmod(time().unscaledNow() - lastEdit_, 1.0) < 0.6);
}

}  // namespace engine
