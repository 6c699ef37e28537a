/*
 * Loads fonts, measures text and turns single characters into coverage images, then groups the
 * fonts into named styles. Each font opens its file twice: one face stays at a fixed size for
 * measuring, while the other changes size and outline with every glyph drawn. Measures are shares
 * of the font size, so a caller multiplies them by the size it wants. Advances and kernings are
 * kept after their first use.
 */
#include "engine/render/font.hpp"

#include <SDL_ttf.h>

#include <fstream>
#include <sstream>

#include "engine/base/utf8.hpp"
#include "engine/content/content.hpp"

namespace engine {
namespace {

/// Large enough that rounding to whole pixels does not show in the measures.
constexpr int measuringSize = 256;
/// Outlines eat into the gaps, so a tighter space would run words together.
constexpr float narrowestSpace = 0.26f;

// A file that can't be opened gives an empty string, which `open` then reports as unreadable.
std::string readBytes(const std::string& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

}  // namespace

Font::Face Font::open(const Value& file) const {
  if (!TTF_WasInit()) TTF_Init();
  // The bytes are not copied, so `bytes_` must be filled before a face is opened and stay
  // unchanged until it is closed.
  SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  Face face(TTF_OpenFontRW(source, 1, measuringSize), TTF_CloseFont);
  if (!face) file.fail("this font can't be read");
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

Font::Font(const Value& file) : bytes_(readBytes(file.text())), measuring_(open(file)), drawing_(open(file)) {
  int top = 0;
  TTF_GlyphMetrics32(measuring_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  // The top of a flat capital above the baseline: 180 pixels at 256 would give about 0.7.
  capHeight_ = static_cast<float>(top) / measuringSize;
}

bool Font::has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }

float Font::advance(char32_t character) const {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / measuringSize;
    // A space of 51 pixels, about 0.2, is widened to 0.26.
    if (character == ' ') entry->second = std::max(entry->second, narrowestSpace);
  }
  return entry->second;
}

float Font::width(std::u32string_view text) const {
  int width = 0;
  // The library measures the whole line, kerning included. Its spaces keep the font's own width,
  // not the widened one that `advance` gives.
  TTF_SizeUTF8(measuring_.get(), encodeUtf8(text).c_str(), &width, nullptr);
  return static_cast<float>(width) / measuringSize;
}

// The library kerns only while it shapes a line, so a pair is measured between two bars that kern with
// nothing.
float Font::kerning(char32_t first, char32_t second) const {
  // Shaping would join an f to the next letter, and a space keeps its width.
  if (first == 'f' || first == ' ' || second == ' ') return 0;
  const auto [entry, isNew] = kernings_.try_emplace({first, second});
  if (isNew) {
    // What is left after the bars and both advances is the kerning: 0.9 - 0.2 - 0.4 - 0.35 gives
    // -0.05, so the pair moves closer.
    entry->second =
        width(std::u32string{'|', first, second, '|'}) - width(U"||") - advance(first) - advance(second);
  }
  return entry->second;
}

GlyphImage Font::rasterize(char32_t character, int size, int outline) const {
  TTF_Font* face = drawing_.get();
  // The face still has the outline of the last glyph, which must go before the plain measures are
  // taken.
  TTF_SetFontOutline(face, 0);
  TTF_SetFontSize(face, size);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  // Some glyphs rise above the font's ascent, and then their own top sets how far down the
  // baseline lies.
  const int baseline = std::max(TTF_FontAscent(face), top);
  TTF_SetFontOutline(face, outline);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};

  const auto alpha = [&](int x, int y) {
    // The pitch is in bytes and a pixel takes four, hence the division.
    const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    // The glyph is drawn in white, so its coverage is all in the alpha, the top byte.
    return static_cast<std::uint8_t>(row[x] >> 24);
  };
  int firstRow = surface->h, lastRow = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alpha(x, y) == 0) continue;
      firstRow = std::min(firstRow, y);
      lastRow = y;
    }
  }
  // A glyph without ink, such as a space, gives an empty image.
  if (lastRow < 0) return {};
  // Clear rows above and below are cut, but columns are kept. The offset runs from the pen to the
  // image's top left: with a baseline of 30, an outline of 2 and 8 clear rows, the top is 24 above
  // the baseline.
  GlyphImage image{
      surface->w, lastRow - firstRow + 1, {std::min(left, 0) - outline, baseline + outline - firstRow}};
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = 0; x < surface->w; ++x) image.coverage.push_back(alpha(x, y));
  }
  return image;
}

Typography::Typography(const Value& source, Content& content) {
  source.expectKeys({"fonts", "sprites"});
  // Styles that name the same file share one font, and hold pointers into `fonts_`.
  const auto font = [&](const Value& file) { return &fonts_.try_emplace(file.text(), file).first->second; };
  for (const auto& [name, style] : source.at("fonts").entries()) {
    style.expectKeys({"letters", "digits"});
    const Value* digits = style.find("digits");
    // A style without digits of its own uses its letters' font for them.
    styles_.push_back(
        {name.text(), {font(style.at("letters")), font(digits ? *digits : style.at("letters"))}});
  }
  if (styles_.empty()) source.fail("there must be a font");
  read(source.at("sprites"), Reader{content}, sprites_);
}

const Typography& Typography::of(Content& content) {
  const Value& source = content.file("data/text");
  return content.made<Typography>(source, [&] { return Typography(source, content); });
}

const Typography::Style& Typography::style(const Value& name) const {
  for (const auto& [known, style] : styles_) {
    if (known == name.text()) return style;
  }
  name.fail("unknown font '" + name.text() + "'");
}

const Font* Typography::fontFor(const Style& style, char32_t character) const {
  // Only 0 to 9 count as digits; signs and points come from the letters' font.
  const Font* own = character >= '0' && character <= '9' ? style.digits : style.letters;
  if (own->has(character)) return own;
  // Any loaded font that has the character will do before giving up with null.
  for (const auto& [file, font] : fonts_) {
    if (font.has(character)) return &font;
  }
  return nullptr;
}

const Sprite* Typography::inlineSprite(std::size_t index) const {
  // An index past the end gives null, so callers must check.
  return index < sprites_.size() ? sprites_[index] : nullptr;
}

}  // namespace engine
