/*
 * Grants a parcel of goods and gear as a whole and hands it to the hub's popup. Room for all the
 * gear is checked before anything is granted, because nothing later undoes a partial grant.
 */
#include "menus/parcel.hpp"

#include <algorithm>

#include "equipment/gear/gear_generator.hpp"
#include "equipment/gear/gear_list.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"

namespace menus {

using equipment::AddGearControl;
using equipment::CreateGearControl;

bool hasRoomFor(const Parcel& parcel, int times) {
  const bool fits = std::ranges::all_of(parcel.gear, [&](const GearModel& item) {
    // Items of one kind share a list, so they are counted together: two rings taken three times
    // need six places. A parcel without gear fits.
    const auto coming = std::ranges::count(parcel.gear, item.kind, &GearModel::kind) * times;
    return std::ssize(AddGearControl::owned(item.kind)) + coming <= equipment::GearList::capacity;
  });
  if (!fits) showNotice(notice::inventoryFull);
  return fits;
}

bool grantAndShow(const core::Behaviour& giver, const Parcel& parcel, int times) {
  if (!hasRoomFor(parcel, times)) return false;

  std::vector<int> kinds;
  std::vector<float> amounts;
  for (const auto& [kind, amount] : parcel.goods) {
    kinds.push_back(static_cast<int>(kind));
    // Amounts run parallel to the cells, goods first and then gear, so both loops must append in
    // this order.
    amounts.push_back(amount * static_cast<float>(times));
    grant(giver, kind, amounts.back());
  }

  // The copies of a single item get a cell each; those of a set share theirs.
  const bool isSet = parcel.gear.size() > 1;
  std::vector<const equipment::GearBase*> shown;
  for (int copy = 0; copy < times; ++copy) {
    for (const auto& [kind, model] : parcel.gear) {
      const auto item = CreateGearControl::Instance->CreateGear(model, kind, CreateGearControl::anyRarity, 0);
      AddGearControl::AddGear(item);
      // Skips only the cell, as the item is already added. A set of two taken three times adds six
      // items but shows two cells of 3; a single item shows three cells of 1.
      if (isSet && copy > 0) continue;
      shown.push_back(item.get());
      amounts.push_back(isSet ? static_cast<float>(times) : 1);
    }
  }
  if (MenuControl::Instance) MenuControl::Instance->ShowAll(kinds, shown, amounts);
  return true;
}

}  // namespace menus
