#pragma once

#include "engine/base/math.hpp"

namespace platform {

/// The part of the screen that no notch or rounded corner hides. A desktop window has neither.
struct SafeArea {
  engine::Rect shares{{0, 0}, {1, 1}};  ///< Of the screen's width and height, from the bottom left.
};

}  // namespace platform
