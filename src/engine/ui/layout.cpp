/*
 * Works in two passes over the active children: the first cuts them into rows and measures each
 * row and the whole block, the second places them from the top row down, with y growing upwards.
 * The box may be resized in between, so the second pass reads it afresh.
 */
#include "engine/ui/layout.hpp"

#include <span>

#include "engine/content/type.hpp"

namespace engine {

REGISTER_COMPONENT(Layout);

void Layout::describe(Type<Layout>& type) {
  type.field("columns", &Layout::columns_)
      .field("spacing", &Layout::spacing_)
      .field("padding", &Layout::padding_)
      .field("align", &Layout::align_)
      .field("fit", &Layout::fit_);
}

std::size_t Layout::perRow(std::size_t count) const {
  return columns_ > 0 ? static_cast<std::size_t>(columns_) : count;
}

void Layout::arrange() {
  struct Row {
    std::span<Object*> cells;
    Vec2 size;
  };
  std::vector<Object*> shown;
  std::ranges::copy_if(object().children(), std::back_inserter(shown), &Object::active);
  std::vector<Row> rows;
  // Starting at minus one gap cancels the gap that each row adds: rows 10 and 20 high with a
  // spacing of 5 give -5 + 15 + 25 = 35.
  Vec2 total{0, shown.empty() ? 0 : -spacing_.y};
  for (std::span<Object*> rest = shown; !rest.empty(); rest = rest.subspan(rows.back().cells.size())) {
    Row& row =
        rows.emplace_back(Row{rest.first(std::min(rest.size(), perRow(shown.size()))), {-spacing_.x, 0}});
    for (const Object* cell : row.cells) {
      row.size = {row.size.x + cell->box().size().x + spacing_.x, std::max(row.size.y, cell->box().size().y)};
    }
    total = {std::max(total.x, row.size.x), total.y + row.size.y + spacing_.y};
  }
  if (fit_) {
    const Vec2 wanted = total + 2.f * padding_, span = object().anchors().size();
    object().setSize(
        {span.x == 0 ? wanted.x : object().size().x, span.y == 0 ? wanted.y : object().size().y});
  }

  const Rect room{object().box().min + padding_, object().box().max - padding_};
  // An align_.y of 1 puts the block's top at the room's top; 0 puts its bottom at the room's
  // bottom.
  float top = room.at(align_).y + total.y * (1 - align_.y);
  for (const Row& row : rows) {
    float left = room.at(align_).x - row.size.x * align_.x;
    for (Object* cell : row.cells) {
      const Rect box = cell->box();
      // Measured from the cell's own box, so its pivot may lie anywhere.
      const Vec2 place{left - box.min.x, top - row.size.y / 2 - box.center().y};
      cell->setLocalPosition({place - cell->anchorPoint(), cell->localPosition().z});
      left += box.size().x + spacing_.x;
    }
    top -= row.size.y + spacing_.y;
  }
}

}  // namespace engine
