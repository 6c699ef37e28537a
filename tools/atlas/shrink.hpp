#pragma once

#include <vector>

#include "svg_sheet.hpp"

namespace atlas {

/// The page at two thirds of its size, each texel the mean of the area that it covers. Both sides must be
/// multiples of three.
Pixels shrunkToTwoThirds(const Pixels& page);

}  // namespace atlas

namespace atlas {

/// Rectangles of a piece's pixels, in texels from its top left, that hold all its ink and what filtering
/// draws from it within `margin` texels. Empty when they would spare too little of the whole, or less than
/// `leastSparedByAPart` texels for each part beyond the first: every corner costs the renderer work too.
std::vector<Box> inkParts(const Pixels& pixels, int margin, double leastSparedByAPart);

}  // namespace atlas
