/*
 * Shapes the travel between two keys: each easing runs from 0 to 1 as the share of time does.
 */
#include "engine/base/curve.hpp"

namespace engine {

float ease(Ease kind, float share) {
  const float left = 1 - share;
  switch (kind) {
    case Ease::linear:
      return share;
    case Ease::smooth:
      return share * share * (3 - 2 * share);
    case Ease::in:
      return share * share;
    case Ease::out:
      return 1 - left * left * left;
    case Ease::back:
      // Halfway this gives 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past the target.
      return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::elastic:
      return 1 - left * left * left * std::cos(share * radians(900));
    case Ease::bounce:
      return 1 - left * left * std::abs(std::cos(share * radians(450)));
    case Ease::step:
      break;
  }
  return share < 1 ? 0 : 1;
}

}  // namespace engine
