#pragma once

#include <vector>

#include "menus/goods.hpp"

namespace menus {

/// A model of gear that has not been rolled yet.
struct GearModel {
  int kind = 0;
  int model = 0;
};

/// Goods and gear that are granted together, or not at all.
struct Parcel {
  std::vector<Reward> goods{};
  std::vector<GearModel> gear{};
};

/// Whether the parcel's gear fits into the owned lists that many times. If not, a notice says so.
bool hasRoomFor(const Parcel& parcel, int times = 1);

/// Grants the parcel that many times, each item of gear with a rarity of its own, and shows it all in the
/// hub's reward popup. False, with the notice and nothing granted, when there is no room. The caller flushes
/// the store, once it has marked the claim.
bool grantAndShow(const core::Behaviour& giver, const Parcel& parcel, int times = 1);

}  // namespace menus
