#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

struct AtlasPage;

struct Vertex {
  Vec2 position;  ///< In pixels from the bottom left.
  Vec2 uv;
  /// Premultiplied; an alpha of 0 adds light, so both kinds of sprite share a batch.
  std::array<std::uint8_t, 4> light;
  std::array<std::uint8_t, 4> dark;
};

/// One frame as triangles, gathered into as few draw calls as keep the picture the same: a shape joins an
/// earlier batch of its texture unless something drawn since then lies under it.
class DrawList {
 public:
  struct Batch {
    const AtlasPage* page;  ///< None for the glyphs.
    std::vector<std::uint32_t> indices;
  };

  void begin(Vec2 screen, Color background);
  /// Adds a convex polygon with the given bounds on the screen.
  void add(const AtlasPage* page, std::span<const Vertex> polygon, Rect bounds);

  Vec2 screen() const { return screen_; }
  Color background() const { return background_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }

 private:
  static constexpr int columns = 256, rows = 144;

  Vec2 screen_{0};
  Color background_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;  ///< Kept beyond `batchCount_` for their memory.
  std::size_t batchCount_ = 0;
  /// For each cell of a grid over the screen, the last batch that draws there.
  std::array<std::array<std::uint16_t, columns>, rows> lastBatch_{};
};

}  // namespace engine
