/*
 * Checks the two steps that work on finished pixels, shrinking a page and cutting a piece into
 * parts, on small pages built in memory. Each page starts clear and gets its ink by hand, so that
 * every expected value can be worked out on paper. No art is read and no file is written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "atlas/shrink.hpp"

namespace atlas {
namespace {

// Red sits in the lowest byte. Nothing is masked, so a value above 255 would spill into the next
// channel.
std::uint32_t rgba(unsigned r, unsigned g, unsigned b, unsigned a) { return r | g << 8 | b << 16 | a << 24; }

Pixels clear(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

TEST(AtlasBaker, TheSmallerPageIsTheMeanOfWhatEachTexelCovers) {
  struct Case {
    const char* what;
    int x, y;  ///< Of the one texel that is inked, in a clear 3x3 page.
    // Row by row from the top left.
    std::array<std::uint32_t, 4> expected;
  };
  // 180 in ninths: 80 for a whole texel, 40 for a half and 20 for a quarter.
  const Case cases[] = {
      {"a corner falls to one texel", 0, 0, {rgba(80, 40, 20, 80), 0, 0, 0}},
      {"the middle of an edge to two", 1, 0, {rgba(40, 20, 10, 40), rgba(40, 20, 10, 40), 0, 0}},
      {"the middle to all four",
       1,
       1,
       {rgba(20, 10, 5, 20), rgba(20, 10, 5, 20), rgba(20, 10, 5, 20), rgba(20, 10, 5, 20)}},
  };
  for (const Case& test : cases) {
    Pixels page = clear(3, 3);
    // The channels all divide by nine, so rounding plays no part here: a corner weighs 2 x 2 of 9,
    // and 180 x 4 / 9 = 80.
    page.at(test.x, test.y) = rgba(180, 90, 45, 180);
    const Pixels shrunk = shrunkToTwoThirds(page);
    ASSERT_EQ(shrunk.width, 2);
    ASSERT_EQ(shrunk.height, 2);
    EXPECT_EQ(shrunk.data, std::vector(test.expected.begin(), test.expected.end())) << test.what;
  }

  // 6x3 shrinks to 4x2, hence eight texels.
  Pixels even = clear(6, 3);
  std::ranges::fill(even.data, rgba(255, 128, 7, 255));
  EXPECT_EQ(shrunkToTwoThirds(even).data, std::vector(8, rgba(255, 128, 7, 255))) << "a flat page stays flat";
  EXPECT_THROW(shrunkToTwoThirds(clear(4, 3)), std::logic_error);
}

TEST(AtlasBaker, PartsHoldEveryInkedTexelWithItsMarginAndLeaveTheClearOut) {
  constexpr int margin = 4;
  constexpr double sparedByAPart = 900;
  // Two blobs in opposite corners of a wide piece, as columns or lamps on a clear wall.
  Pixels piece = clear(160, 96);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      piece.at(x, y) = rgba(1, 1, 1, 1);
      piece.at(159 - x, 95 - y) = rgba(0, 9, 0, 0);  // An additive glow has no alpha, and counts too.
    }
  }
  // Cells are 16 texels wide, and a blob with its margin reaches 24 texels from its corner, so it
  // keeps 2x2 cells. That gives two parts of 32x32, 2048 of 15360 texels.
  const std::vector<Box> parts = inkParts(piece, margin, sparedByAPart);
  ASSERT_FALSE(parts.empty());
  double area = 0;
  for (const Box& part : parts) area += part.width * part.height;
  EXPECT_LT(area, 0.25 * piece.width * piece.height);
  const auto covered = [&](double x, double y) {
    return std::ranges::any_of(parts, [&](const Box& part) {
      return x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
    });
  };
  for (const auto& [x, y] :
       {std::pair{0, 0}, {19 + margin, 19 + margin}, {159, 95}, {140 - margin, 76 - margin}}) {
    EXPECT_TRUE(covered(x, y)) << x << ", " << y;
  }
  EXPECT_FALSE(covered(80, 48));

  Pixels full = clear(64, 64);
  std::ranges::fill(full.data, rgba(9, 9, 9, 9));
  EXPECT_TRUE(inkParts(full, margin, sparedByAPart).empty())
      << "a piece that is inked all over is drawn whole";
  // Cutting spares 13312 texels for the one part beyond the first: enough at a price of 900, too
  // little at 20000.
  EXPECT_TRUE(inkParts(piece, margin, 20000).empty())
      << "nor one whose parts would cost more than they spare";
}

}  // namespace
}  // namespace atlas
