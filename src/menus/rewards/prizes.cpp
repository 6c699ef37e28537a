/*
 * Holds the reward tables of both calendars and turns a daily kind and count into a parcel, a
 * finished label and a frame. Login prizes are handed out by reference straight from their table.
 */
#include "menus/rewards/prizes.hpp"

#include <fmt/core.h>

#include "core/numbers.hpp"
#include "equipment/gear/gear_generator.hpp"

namespace menus {

namespace {

using enum Goods;
using namespace equipment::kind;

// The frame is an index into the tile's khungSpr.
struct DailyKind {
  std::optional<std::size_t> frame;
  /// "{}" is the name of the gear. A kind without gear pays the tile's count, and "{}" is that.
  const char* label;
  Parcel parcel;
};

constexpr auto ownFrame = std::nullopt;

// The row number is the tile's TypeItem, which also picks its picture, so reordering rows changes
// what existing tiles pay. Amounts in the labels are typed by hand and must follow the parcels
// beside them.
const std::array<DailyKind, dailyKindCount> dailyKinds{{
    {0, "x{}", {.goods = {{gold}}}},
    {1, "x{}", {.goods = {{gems}}}},
    {2, "x{}", {.goods = {{stamina}}}},
    {3, "x{} Item", {.goods = {{attack}}}},
    {3, "x{} Item", {.goods = {{defence}}}},
    {3, "x{} Item", {.goods = {{health}}}},
    {3, "x{} Item", {.goods = {{autoPlay}}}},
    {0, "1 {}", {.gear = {{helmet, 5}}}},
    {0, "1 {}", {.gear = {{weapon, 5}}}},
    {ownFrame, "{} + 10k coins + 5 Items", {.goods = {{gold, 10'000}, {attack, 5}}, .gear = {{body, 5}}}},
    {0, "1 {}", {.gear = {{ring, 5}}}},
    {ownFrame, "{} + 150 gems", {.goods = {{gems, 150}}, .gear = {{body, 8}}}},
    {3, "1 {}", {.gear = {{weapon, 8}}}},
    {3, "1 {}", {.gear = {{ring, 8}}}},
    {ownFrame,
     "{} + 100 stamina + 5 auto play",
     {.goods = {{stamina, 100}, {autoPlay, 5}}, .gear = {{wing, 0}}}},
    {3, "1 {}", {.gear = {{helmet, 8}}}},
    {ownFrame, "{} + 100 gems", {.goods = {{gems, 100}}, .gear = {{helmet, 13}}}},
    {ownFrame, "{} + 5 Items", {.goods = {{attack, 5}}, .gear = {{body, 13}}}},
    {2, "{}", {.gear = {{ring, 13}}}},
    {2, "{}", {.gear = {{weapon, 13}}}},
}};

const std::array<Parcel, loginDays> loginPrizes{{
    {.goods = {{gold, 50'000}}},
    {.gear = {{wing, 2}}},
    {.goods = {{gems, 200}}},
    {.gear = {{weapon, 9}}},
    {.goods = {{attack, 5}, {defence, 5}, {health, 5}, {autoPlay, 5}}},
    {.goods = {{gold, 4'000'000}}},
    {.gear = {{weapon, 12}, {helmet, 12}, {body, 12}, {ring, 12}}},
}};

}  // namespace

DailyPrize dailyPrize(int kind, int count) {
  // Copies the row, so setting the amount below leaves the table untouched. A kind outside 0 to 19
  // throws, a negative one too, as it becomes a huge index.
  auto [frame, label, parcel] = dailyKinds.at(static_cast<std::size_t>(kind));
  std::string subject;
  // Kind 0 with count 20 pays 20 gold. Kind 9 has gear, so it ignores the count, pays its fixed
  // 10,000 gold and puts the gear's name into the label.
  if (parcel.gear.empty()) {
    parcel.goods.front().amount = static_cast<float>(count);
    subject = core::compact(count);
  } else {
    const GearModel& item = parcel.gear.front();
    subject = equipment::CreateGearControl::Instance->nameOf(item.kind, item.model);
  }
  // The label is chosen at run time, so fmt cannot check it at compile time; a malformed one
  // throws here.
  return {std::move(parcel), fmt::format(fmt::runtime(label), subject), frame};
}

// Day 1 is element 0; a day outside 1 to 7 throws.
const Parcel& loginPrize(int day) { return loginPrizes.at(static_cast<std::size_t>(day - 1)); }

}  // namespace menus
