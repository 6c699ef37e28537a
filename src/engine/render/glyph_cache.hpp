#pragma once

#include <map>
#include <tuple>
#include <utility>

#include "engine/render/font.hpp"

namespace engine {

/// The texture of the glyphs that are in use, each made when first drawn at the size that the screen needs.
class GlyphCache {
 public:
  explicit GlyphCache(int side = 1024)
      : side_(side),
        pixels_(static_cast<std::size_t>(side) * static_cast<std::size_t>(side)),
        changed_(0, side) {}

  struct Glyph {
    Rect area;  ///< In pixels from the pen; empty for a space.
    Rect uv;
  };

  const Glyph& glyph(const Font& font, char32_t character, int size, int outline);
  /// Whether a glyph found no room. Then the cache must be replaced, and the frame composed again.
  bool full() const { return full_; }
  int side() const { return side_; }

  /// One byte of coverage for each texel.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  /// The first row that has changed since the last call, and the one after the last.
  std::pair<int, int> takeChangedRows() { return std::exchange(changed_, {side_, 0}); }

 private:
  Glyph place(const GlyphImage& image);

  std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> glyphs_;
  int side_;
  std::vector<std::uint8_t> pixels_;
  std::pair<int, int> changed_;
  int x_ = 0, shelf_ = 0, shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine
