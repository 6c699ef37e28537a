#pragma once

#include <array>
#include <string>

#include "engine/base/random.hpp"
#include "menus/parcel.hpp"

namespace menus {

/// A chest of the store that holds one random item. It draws from one of three pairs of models; the rarity is
/// rolled as for all other gear.
struct GearPack {
  static constexpr int pairs = 3, modelsPerPair = 2;
  static constexpr int sevenths = 7;

  int usualPercent;    ///< The chance of the first pair.
  int betterSevenths;  ///< Failing that, the chance of the second.
  int firstModel;      ///< The pairs follow each other from here.

  /// The chance of each pair, as `draw` gives them.
  std::array<double, pairs> pairOdds() const {
    const double usual = usualPercent / 100.0, better = (1 - usual) * betterSevenths / sevenths;
    return {usual, better, 1 - usual - better};
  }

  /// Each model of a pair is as likely.
  int model(int pair, int nth) const { return firstModel + modelsPerPair * pair + nth; }

  GearModel draw(engine::Random& random) const {
    const bool usual = random.range(0, 100) < usualPercent;
    const int pair = usual ? 0 : random.range(0, sevenths) < betterSevenths ? 1 : 2;
    const int drawn = model(pair, random.range(0, modelsPerPair));
    constexpr int kindsButWings = 4;
    return {.kind = random.range(0, kindsButWings), .model = drawn};
  }
};

inline constexpr std::array gearPacks{GearPack{85, 6, 0}, GearPack{85, 6, 2}, GearPack{85, 6, 4},
                                      GearPack{70, 5, 5}};

/// What a chest's information says it holds: the chance of each rarity and of each grade, worked out from
/// what it pays, so that the two cannot part.
std::string packContents(const GearPack& pack);

}  // namespace menus
