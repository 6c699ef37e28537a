// The hub's reward popup, and its two gifts.
#include "equipment/gear/gear_generator.hpp"
#include "menus/goods.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/reward_cell.hpp"

namespace menus {

using equipment::CreateGearControl;
using equipment::GearBase;

namespace {

/// By the kinds of `Goods`.
constexpr std::array itemNames{"Coins",      "Gems",       "Stamina",   "Boost Item",
                               "Boost Item", "Boost Item", "Auto Item", "Vip Blue",
                               "Vip Yellow", "Vip Red",    "Spin"};
constexpr float saleGems = 50;
constexpr int giftWingModels = 3;

}  // namespace

void MenuControl::ShowNormalItemShop(int indexitem, float count) { ShowAll({indexitem}, {}, {count}); }

void MenuControl::showInventory(const GearBase& g, float count) { ShowAll({}, {&g}, {count}); }

void MenuControl::ShowAllNormalItem(const std::vector<int>& indexIte, const std::vector<float>& countItem) {
  ShowAll(indexIte, {}, countItem);
}

void MenuControl::ShowAllInventory(const std::vector<const GearBase*>& g, const std::vector<float>& count) {
  ShowAll({}, g, count);
}

// Items fill the first cells and gear the ones after, with count running through both. With two
// items and one gear, cells 0 and 1 show the items and cell 2 shows g[0] with count[2]. Cells left
// over are hidden, and rewards beyond the last cell are not shown. A count list shorter than the
// rewards shown makes at() throw.
void MenuControl::ShowAll(const std::vector<int>& indexIte, const std::vector<const GearBase*>& g,
                          const std::vector<float>& count) {
  rewaredObj->setActive(true);
  for (std::size_t i = 0; i < itemShop.size(); ++i) {
    itemRewardShop& cell = *itemShop[i];
    cell.object().setActive(i < indexIte.size() + g.size());
    if (i < indexIte.size()) {
      // A negative kind becomes a huge unsigned number, so the one comparison below rejects both
      // ends.
      const auto kind = static_cast<std::size_t>(indexIte[i]);
      if (kind < itemNames.size()) cell.Init(spriteItem.at(kind), itemNames[kind], count.at(i));
    } else if (cell.object().active()) {
      // The cell is active only if i is below the sum of both sizes, so this index stays inside g.
      const GearBase& gear = *g[i - indexIte.size()];
      if (!equipment::kind::exists(gear.TypeGear)) continue;
      const CreateGearControl& catalogue = *CreateGearControl::Instance;
      cell.Init(catalogue.iconOf(gear), catalogue.nameOf(gear), count.at(i));
    }
  }
}

// Grants nothing, as the popup only displays. The pack button is checked again because the
// player's gear may have changed since it was last set.
void MenuControl::Collect() {
  rewaredObj->setActive(false);
  CheckEnableButtonSpecialPack();
}

void MenuControl::EndSaleGem1() { grantAndShow(*this, Goods::gems, saleGems); }

void MenuControl::CreateRndWing() {
  equipment::AddGearControl::AddGear(CreateGearControl::Instance->CreateGear(
      random().range(0, giftWingModels), equipment::kind::wing, CreateGearControl::anyRarity, 0));
}

}  // namespace menus
