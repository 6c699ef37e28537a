#pragma once

#include <optional>
#include <string>

#include "menus/parcel.hpp"

// What the two calendars pay.
namespace menus {

inline constexpr int dailyKindCount = 20, loginDays = 7;
/// How many times over a claim pays.
inline constexpr int singleClaim = 1, doubledClaim = 2;

/// One kind of daily reward, as a tile shows and pays it.
struct DailyPrize {
  Parcel parcel;
  std::string label;
  std::optional<std::size_t> frame;  ///< With none the tile keeps its own.
};

/// `count` is the amount of the kinds that are plain goods, 0 to 6.
DailyPrize dailyPrize(int kind, int count);
/// `day` is 1 to 7.
const Parcel& loginPrize(int day);

}  // namespace menus
