#pragma once

#include <array>

#include "engine/base/random.hpp"
#include "menus/parcel.hpp"

namespace menus {

/// A chest of the store that holds one random item. It draws from one of three pairs of models.
struct GearPack {
  int usualPercent;    ///< The chance of the first pair.
  int betterSevenths;  ///< Failing that, the chance of the second.
  int firstModel;      ///< The pairs follow each other from here.
  const char* info;

  GearModel draw(engine::Random& random) const {
    const int pair = random.range(0, 100) < usualPercent ? 0 : random.range(0, 7) < betterSevenths ? 1 : 2;
    const int model = firstModel + 2 * pair + random.range(0, 2);
    constexpr int kindsButWings = 4;
    return {.kind = random.range(0, kindsButWings), .model = model};
  }
};

inline constexpr std::array gearPacks{
    GearPack{85, 6, 0, " * 80% get  items Rare. \n * 20% get items Epic."},
    GearPack{85, 6, 2, " * 50% get  items Rare. \n * 50% get items Epic."},
    GearPack{85, 6, 4, " * 80% get  items Epic. \n * 20% get items Legend."},
    GearPack{70, 5, 5, " * 50% get  items Epic. \n * 50% get items Legend."},
};

}  // namespace menus
