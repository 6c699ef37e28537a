/*
 * Packs glyphs into one square of texels, side by side on shelves that stack by rising row, and
 * remembers where each went. A glyph is rasterized only when its key is new, and placing it widens
 * the range of rows to upload.
 */
#include "engine/render/glyph_cache.hpp"

namespace engine {

const GlyphCache::Glyph& GlyphCache::glyph(const Font& font, char32_t character, int size, int outline) {
  const auto [entry, isNew] = glyphs_.try_emplace({&font, character, size, outline});
  if (isNew) entry->second = place(font.rasterize(character, size, outline));
  return entry->second;
}

GlyphCache::Glyph GlyphCache::place(const GlyphImage& image) {
  if (image.coverage.empty()) return {};
  // A clear texel all round lets the edges fade out smoothly.
  const int width = image.width + 2, height = image.height + 2;
  if (x_ + width > side_) {
    x_ = 0;
    shelf_ += std::exchange(shelfHeight_, 0);
  }
  if (width > side_ || shelf_ + height > side_) {
    full_ = true;
    // The blank glyph is remembered too, so this key stays blank until the cache is replaced.
    return {};
  }
  for (int row = 0; row < image.height; ++row) {
    std::copy_n(image.coverage.begin() + std::ptrdiff_t{row} * image.width, image.width,
                pixels_.begin() + std::ptrdiff_t{shelf_ + 1 + row} * side_ + x_ + 1);
  }
  const Vec2 topLeft = image.topLeft + Vec2{-1, 1};
  // The image's top row is stored at the shelf's lowest row, so the bottom of the area pairs with
  // `shelf_ + height`.
  const Glyph placed{{topLeft - Vec2{0, height}, topLeft + Vec2{width, 0}},
                     {Vec2{x_, shelf_ + height} / static_cast<float>(side_),
                      Vec2{x_ + width, shelf_} / static_cast<float>(side_)}};
  changed_ = {std::min(changed_.first, shelf_), std::max(changed_.second, shelf_ + height)};
  x_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return placed;
}

}  // namespace engine
