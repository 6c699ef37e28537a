#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/control.hpp"

namespace engine {

class Text;

/// One line that the player types. What is typed is always shown literally.
class TextField final : public Control {
 public:
  static void describe(Type<TextField>& type);

  std::string text() const;
  void setText(std::string_view text);
  bool focused() const;
  void focus();

  /// Shows a dot for each character.
  bool masked = false;

  void onPointerDown(Vec2 point) override;
  void type(std::string_view text);
  void press(Key key);

 private:
  void onLoad() override;
  void onLateUpdate() override;
  void focusNext();

  Ref<Text> label_;  ///< Left-aligned and without a width, in a masked parent that it scrolls in.
  Ref<Object> placeholder_, caret_;
  int limit_ = 64;
  Calls onSubmit_;

  std::u32string characters_;
  std::size_t cursor_ = 0;
  double lastEdit_ = 0;
};

}  // namespace engine
