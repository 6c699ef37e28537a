#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace atlas {

/// In SVG units, y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied RGBA, row by row from the top.
struct Pixels {
  std::uint32_t& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<std::uint32_t> data;
};

/// One piece of an art file, drawn. Its places are in the sheet's coordinates.
struct Piece {
  std::string id;  ///< Empty when the whole file is one picture.
  std::string parent;
  bool hidden = false, additive = false;
  double density = 0;
  std::array<double, 2> pivot{};
  std::array<double, 4> slice{};  ///< Left, top, right, bottom.
  Box box;
  Box ink;        ///< What `pixels` cover.
  Pixels pixels;  ///< None for a bone.
};

/// Reads and draws the pieces of an SVG file, as docs/art.md describes them. Throws on a file that breaks its
/// rules.
std::vector<Piece> drawPieces(const std::filesystem::path& file);

}  // namespace atlas
