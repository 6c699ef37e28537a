/*
 * Sets letters in three steps: each is measured into a glyph, with kerning worked into the
 * advances; the glyphs are cut into lines; then each line gets its pens. The lines are spans over
 * layout.glyphs, so that vector must not grow once they are cut. The widest line has to be known
 * before any pen is placed, since alignment is relative to it.
 */
#include "engine/ui/text_layout.hpp"

#include <span>

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;
using Line = std::span<Glyph>;

bool isBlank(const Glyph& glyph) { return glyph.character == ' ' || glyph.character == '\n'; }

Glyph measure(const Letter& letter, const TextLayout::Options& options) {
  const float size = letter.size.value_or(options.size) * options.shrink;
  if (letter.sprite) {
    const Rect area = TextLayout::spriteArea(size);
    // The advance leaves the same gap on both sides: at size 100 the sprite runs from 4 to 124 and
    // the pen moves by 128.
    return {0, nullptr, options.typography.inlineSprite(*letter.sprite), {}, size, area.max.x + area.min.x};
  }
  // Control characters, line ends among them, keep a glyph without font or width, so that indices
  // still match the letters.
  if (letter.character < ' ') return {letter.character, nullptr, nullptr, {}, size, 0};
  const Font* font = options.typography.fontFor(options.style, letter.character);
  const char32_t shown = font ? letter.character : U'?';
  // A character that no font has is shown as a question mark in the style's own font.
  if (!font) font = options.style.letters;
  return {shown, font, nullptr, letter.color, size, font->advance(shown) * size};
}

/// Breaks after a line end, or after the last space that fits, or inside a word that is too long by itself.
std::size_t lineLength(Line rest, float wrapWidth) {
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // The line end belongs to the line that it closes.
    if (rest[i].character == '\n') return i + 1;
    width += rest[i].advance;
    if (isBlank(rest[i])) {
      lastBreak = i + 1;
    } else if (wrapWidth > 0 && width > wrapWidth && i > 0) {
      // Since i is above 0, a line has at least one glyph and the loop in set moves on. With
      // glyphs 10 wide and a width of 35, "ab cd" passes the limit at the c and breaks after the
      // space, at 3.
      return lastBreak > 0 ? lastBreak : i;
    }
  }
  return rest.size();
}

// Blanks at the end are left out, so they neither widen the block nor push a centred line aside.
float inkWidth(Line line) {
  while (!line.empty() && isBlank(line.back())) line = line.first(line.size() - 1);
  float width = 0;
  for (const Glyph& glyph : line) width += glyph.advance;
  return width;
}

}  // namespace

TextLayout TextLayout::set(const std::vector<Letter>& letters, const Options& options) {
  TextLayout layout;
  for (const Letter& letter : letters) {
    const Glyph glyph = measure(letter, options);
    if (glyph.font && !layout.glyphs.empty() && layout.glyphs.back().font == glyph.font) {
      Glyph& before = layout.glyphs.back();
      // Kerning goes into the advance of the glyph before, which shifts the pen of this one. It
      // applies only within one font.
      before.advance += glyph.font->kerning(before.character, glyph.character) * before.size;
    }
    layout.glyphs.push_back(glyph);
  }

  std::vector<Line> lines;
  for (Line rest = layout.glyphs; !rest.empty(); rest = rest.subspan(lines.back().size())) {
    lines.push_back(rest.first(lineLength(rest, options.wrapWidth)));
    layout.size.x = std::max(layout.size.x, inkWidth(lines.back()));
  }
  for (const Line line : lines) {
    // Capitals are centred in their line, whatever room the font keeps above and below them.
    const float size = std::ranges::max(line, {}, &Glyph::size).size;
    const float height = size * options.lineHeight;
    // Here size.y is the depth of the lines above. At size 20, with a height of 24 and capitals 14
    // high, the baseline lies 19 down, which leaves 5 above and 5 below them.
    Vec2 pen{(layout.size.x - inkWidth(line)) * options.align,
             -layout.size.y - (height + size * options.style.letters->capHeight()) / 2};
    for (Glyph& glyph : line) {
      glyph.pen = pen;
      pen.x += glyph.advance;
    }
    layout.size.y += height;
  }
  return layout;
}

}  // namespace engine
