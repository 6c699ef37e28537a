#include "shrink.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace atlas {
namespace {

using Texel = std::array<unsigned, 4>;

Texel unpack(std::uint32_t texel) {
  return {texel & 0xffu, texel >> 8 & 0xffu, texel >> 16 & 0xffu, texel >> 24};
}

/// Three texels become two: the first takes all of the first and half of the middle, the second the rest.
/// The weights are two and one, so each sum is three times the mean.
template <class Read, class Write>
void shrinkLine(int outputs, Read read, Write write) {
  for (int k = 0; 2 * k < outputs; ++k) {
    const Texel a = read(3 * k), b = read(3 * k + 1), c = read(3 * k + 2);
    Texel first{}, second{};
    for (std::size_t channel = 0; channel < 4; ++channel) {
      first[channel] = 2 * a[channel] + b[channel];
      second[channel] = b[channel] + 2 * c[channel];
    }
    write(2 * k, first);
    write(2 * k + 1, second);
  }
}

}  // namespace

Pixels shrunkToTwoThirds(const Pixels& page) {
  if (page.width % 3 != 0 || page.height % 3 != 0)
    throw std::logic_error("a page to shrink must have sides of a multiple of three");
  const int width = page.width / 3 * 2, height = page.height / 3 * 2;
  // Across first, keeping the sums in thirds; then down, into ninths, which are rounded back to bytes.
  std::vector<Texel> across(static_cast<std::size_t>(width) * page.height);
  for (int y = 0; y < page.height; ++y) {
    const auto row = static_cast<std::size_t>(y);
    shrinkLine(
        width, [&](int x) { return unpack(page.at(x, y)); },
        [&](int x, const Texel& texel) { across[row * width + static_cast<std::size_t>(x)] = texel; });
  }
  Pixels shrunk{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int x = 0; x < width; ++x) {
    const auto column = static_cast<std::size_t>(x);
    shrinkLine(
        height, [&](int y) { return across[static_cast<std::size_t>(y) * width + column]; },
        [&](int y, const Texel& texel) {
          std::uint32_t packed = 0;
          for (std::size_t channel = 0; channel < 4; ++channel)
            packed |= (texel[channel] + 4) / 9 << (8 * channel);
          shrunk.at(x, y) = packed;
        });
  }
  return shrunk;
}

}  // namespace atlas

namespace atlas {

std::vector<Box> inkParts(const Pixels& pixels, int margin, double leastSparedByAPart) {
  // Cells of this many texels are kept or left out whole. Pieces smaller than a few cells are never cut.
  constexpr int cell = 16, fewestCells = 4;
  // Cutting must spare at least this share of the area.
  constexpr double leastSaving = 0.15;
  const int columns = (pixels.width + cell - 1) / cell, rows = (pixels.height + cell - 1) / cell;
  if (columns * rows < fewestCells) return {};

  std::vector<bool> inked(static_cast<std::size_t>(columns) * rows);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.at(x, y) == 0) continue;
      // Every cell within the margin of an inked texel is kept.
      for (int row = std::max(0, (y - margin) / cell); row <= std::min(rows - 1, (y + margin) / cell);
           ++row) {
        for (int column = std::max(0, (x - margin) / cell);
             column <= std::min(columns - 1, (x + margin) / cell); ++column) {
          inked[static_cast<std::size_t>(row) * columns + column] = true;
        }
      }
    }
  }

  // The runs of inked cells in each row; a row whose runs are those of the row above lengthens its parts.
  std::vector<Box> parts;
  std::vector<std::pair<int, int>> above;
  std::size_t firstOfAbove = 0;
  double kept = 0;
  for (int row = 0; row < rows; ++row) {
    std::vector<std::pair<int, int>> runs;
    for (int column = 0; column < columns; ++column) {
      if (!inked[static_cast<std::size_t>(row) * columns + column]) continue;
      if (runs.empty() || runs.back().second != column) runs.emplace_back(column, column);
      ++runs.back().second;
    }
    const double top = row * cell, height = std::min(cell, pixels.height - row * cell);
    if (!runs.empty() && runs == above) {
      for (std::size_t i = firstOfAbove; i < parts.size(); ++i) parts[i].height += height;
    } else {
      firstOfAbove = parts.size();
      for (const auto& [from, to] : runs) {
        const double left = from * cell, right = std::min(to * cell, pixels.width);
        parts.push_back({left, top, right - left, height});
      }
    }
    for (const auto& [from, to] : runs) kept += (std::min(to * cell, pixels.width) - from * cell) * height;
    above = std::move(runs);
  }
  const double whole = static_cast<double>(pixels.width) * pixels.height;
  const double spared = whole - kept;
  if (spared < leastSaving * whole || spared < leastSparedByAPart * static_cast<double>(parts.size() - 1))
    return {};
  return parts;
}

}  // namespace atlas
