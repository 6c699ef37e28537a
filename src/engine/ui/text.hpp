#pragma once

#include <memory>
#include <string>

#include "engine/content/read.hpp"
#include "engine/render/visual.hpp"

namespace engine {

/// Text in its object's box. Along an axis on which the box has no size, the text has all the room it needs.
class Text final : public Graphic {
 public:
  enum class Align { left, center, right };
  friend EnumNames enumNames(Align) { return {"left", "center", "right"}; }
  enum class VerticalAlign { top, middle, bottom };
  friend EnumNames enumNames(VerticalAlign) { return {"top", "middle", "bottom"}; }

  Text();
  ~Text() override;
  static void describe(Type<Text>& type);
  void draw(Painter& painter, Brush brush) const override;

  const std::string& text() const { return text_; }
  /// Sets text whose tags are obeyed: only for the game's own words.
  void setText(std::string_view text) { assign(text, true); }
  /// Sets text that is shown exactly as it stands: for whatever was typed or came from outside.
  void setLiteral(std::string_view text) { assign(text, false); }

  /// The size that the text takes as it is laid out.
  Vec2 textSize() const;
  /// Whether it is larger than its box.
  bool overflows() const;
  /// The rectangle that it covers, in its object's space.
  Rect textBox() const;
  /// How far from the text's left edge the character at an index starts; past the end, where the last one
  /// ends.
  float offsetOf(std::size_t index) const;

 private:
  struct Cache;
  struct FontName {
    Value name;
  };
  friend void read(const Value& value, const Reader& reader, FontName& out);

  void assign(std::string_view text, bool rich);
  const Cache& laidOut() const;
  void drawGlyphs(Painter& painter, const Brush& brush, float outline, Vec2 offset, bool ownColors) const;

  std::string text_;
  bool rich_ = true;
  FontName font_;
  float size_ = 24;
  float minSize_ = 0;  ///< Above 0, text that does not fit shrinks, down to this size.
  bool wrap_ = false;
  float lineHeight_ = 1.15f;
  Align align_ = Align::center;
  VerticalAlign verticalAlign_ = VerticalAlign::middle;
  float outline_ = 0;
  float shadow_ = 0;  ///< How far below the text a copy of its outline lies.
  Color outlineColor_ = Color::black();

  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace engine
