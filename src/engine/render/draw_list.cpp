/*
 * Sorts polygons into batches as they arrive, with a grid that remembers the last batch to touch
 * each cell. `begin` must come before a frame's first `add`, which divides by the screen size.
 */
#include "engine/render/draw_list.hpp"

namespace engine {

void DrawList::begin(Vec2 screen, Color background) {
  screen_ = screen;
  background_ = background;
  vertices_.clear();
  batchCount_ = 0;
  lastBatch_ = {};
}

void DrawList::add(const AtlasPage* page, std::span<const Vertex> polygon, Rect bounds) {
  const auto cell = [](float share, int count) {
    // Edges off the screen count in the outermost cells: a share of 1 gives column 255, not 256.
    return static_cast<std::size_t>(std::clamp(share * static_cast<float>(count), 0.f, count - 1.f));
  };
  const std::size_t left = cell(bounds.min.x / screen_.x, columns),
                    right = cell(bounds.max.x / screen_.x, columns);
  const std::size_t bottom = cell(bounds.min.y / screen_.y, rows), top = cell(bounds.max.y / screen_.y, rows);
  const auto cells = [&](std::size_t row) {
    return std::span(lastBatch_[row]).subspan(left, right - left + 1);
  };

  std::uint16_t batch = 0;
  // An earlier batch than this would put the shape beneath what it should cover. This one itself
  // will do, as its triangles keep their order.
  for (std::size_t row = bottom; row <= top; ++row) batch = std::max(batch, std::ranges::max(cells(row)));
  while (batch < batchCount_ && batches_[batch].page != page) ++batch;
  if (batch == batchCount_) {
    if (++batchCount_ > batches_.size()) batches_.emplace_back();
    batches_[batch].page = page;
    batches_[batch].indices.clear();
  }
  for (std::size_t row = bottom; row <= top; ++row) std::ranges::fill(cells(row), batch);

  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
  std::vector<std::uint32_t>& indices = batches_[batch].indices;
  // A fan from the first corner: four corners give 0 1 2 and 0 2 3.
  for (std::uint32_t i = 2; i < polygon.size(); ++i)
    indices.insert(indices.end(), {first, first + i - 1, first + i});
}

}  // namespace engine
