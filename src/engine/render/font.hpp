#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/read.hpp"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's name

namespace engine {

/// One glyph as coverage, row by row from the top.
struct GlyphImage {
  int width = 0, height = 0;
  Vec2 topLeft{0};  ///< From the pen's place on the baseline, y up.
  std::vector<std::uint8_t> coverage;
};

/// A typeface. Its measures are shares of the text size, the same on every screen.
class Font {
 public:
  /// `file` is the value that names the font file.
  explicit Font(const Value& file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool has(char32_t character) const;
  float advance(char32_t character) const;
  float kerning(char32_t first, char32_t second) const;
  float capHeight() const { return capHeight_; }
  /// The glyph at a size in pixels, or with an outline its outline of that many pixels.
  GlyphImage rasterize(char32_t character, int size, int outline) const;

 private:
  using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
  Face open(const Value& file) const;
  float width(std::u32string_view text) const;

  std::string bytes_;  ///< The file, which the faces read from as long as they live.
  /// Two, because the library forgets its glyphs whenever a size changes.
  Face measuring_, drawing_;
  float capHeight_ = 0;
  mutable std::map<char32_t, float> advances_;
  mutable std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

/// The fonts and the inline sprites of `data/text`.
class Typography {
 public:
  struct Style {
    const Font* letters;
    const Font* digits;
  };

  Typography(const Value& source, Content& content);
  static const Typography& of(Content& content);

  /// The first style of the file, for text that names none.
  const Style& defaultStyle() const { return styles_.front().second; }
  const Style& style(const Value& name) const;
  /// The font of the style, or else any other, that has the character; null if none does.
  const Font* fontFor(const Style& style, char32_t character) const;
  /// What `<sprite=index>` shows; null if there is none.
  const Sprite* inlineSprite(std::size_t index) const;

 private:
  std::map<std::string, Font> fonts_;
  Named<Style> styles_;
  std::vector<const Sprite*> sprites_;
};

}  // namespace engine
