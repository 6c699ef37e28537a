#pragma once

#include "engine/render/font.hpp"
#include "engine/ui/rich_text.hpp"

namespace engine {

/// Letters set in lines, with the top left of the block at the origin.
struct TextLayout {
  struct Options {
    const Typography& typography;
    const Typography::Style& style;
    float size;
    float shrink;     ///< Scales every size, those of tags too.
    float wrapWidth;  ///< 0 for none.
    float lineHeight;
    float align;  ///< 0 left, 0.5 centre, 1 right.
  };
  struct Glyph {
    char32_t character;
    const Font* font;
    const Sprite* sprite;
    std::optional<Color> color;
    float size;
    float advance;
    Vec2 pen{0};  ///< On the baseline.
  };

  static TextLayout set(const std::vector<Letter>& letters, const Options& options);
  /// Where an inline sprite of that text size stands, from the pen.
  static Rect spriteArea(float size) { return {Vec2{0.04f, -0.24f} * size, Vec2{1.24f, 0.96f} * size}; }

  std::vector<Glyph> glyphs;  ///< One for each letter.
  Vec2 size{0};
};

}  // namespace engine
