/*
 * Plays the menu for the bot through the hub's own screens: it opens chests, wears and sells gear,
 * and spends what the hero has. Each task first opens the screen that it works on, then finds the
 * controls there and calls their click handlers. For spending, the three list functions gather
 * what can be bought into one list of wares, and spendEverything() buys from it, one ware at a
 * time, building the list anew after each purchase.
 */
#include "balance/shopping.hpp"

#include <algorithm>
#include <functional>

#include "equipment/gear/owned_gear.hpp"
#include "equipment/inventory/equipment_screen.hpp"
#include "equipment/inventory/gear_popup.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "equipment/upgrades/character_panel.hpp"
#include "equipment/upgrades/skill_tab.hpp"
#include "equipment/upgrades/stat_rules.hpp"
#include "equipment/upgrades/stat_upgrades.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_map/level_map.hpp"
#include "menus/level_map/star_chests.hpp"

namespace balance {
namespace {

namespace keys = core::keys;
using equipment::Price;
using menus::Goods;

// The callback refers to controls of the open panel, so a ware is meant for use at once and not
// for keeping.
struct Ware {
  Price price;
  std::function<void()> buy;
};

// The menu must be loaded before anything here is called, since the instance is dereferenced at
// once.
menus::MenuControl& hub() { return *menus::MenuControl::Instance; }

void listStats(std::vector<Ware>& wares) {
  constexpr std::array bought{keys::attacks, keys::shields, keys::healths, keys::critdamage};
  const auto rows = hub().CharacterPanel->object().findAll<equipment::ThanksUpgradeControl>();
  // The key, the entry of baseGame and the panel's row are matched by position alone, so all three
  // must keep the same order. Otherwise one stat's price would be paired with another's button.
  for (std::size_t stat = 0; stat < bought.size(); ++stat) {
    wares.push_back({equipment::statPrice(*hub().baseGame[stat], hub().settings().get(bought[stat])),
                     [row = rows.at(stat)] { row->ClickBuyGold(); }});
  }
}

void listSkills(std::vector<Ware>& wares) {
  // A skill costs a skill point besides its gold, so without points none is listed, however much
  // gold there is.
  if (equipment::SkillUIControl::Instance->Skillpoint() <= 0) return;
  for (auto* skill : hub().CharacterPanel->object().findAll<equipment::SkillObjControl>()) {
    if (skill->unlocked() && skill->level() < equipment::maxSkillLevel)
      wares.push_back({{Goods::gold, skill->price()}, [skill] { skill->BuyGold(); }});
  }
}

void listGear(std::vector<Ware>& wares) {
  for (const int kind : equipment::kind::all) {
    const equipment::Gear item = equipment::AddGearControl::worn(kind);
    if (!item || item->levelGear >= equipment::maxGearLevel) continue;
    // The upgrade call names no item, so showWorn() has to select it first. The kind is captured
    // by value because the callback runs after this loop has ended.
    wares.push_back({{Goods::gold, equipment::ReturnPriceUpgrade(*item)}, [kind] {
                       hub().gearUI->showWorn(kind);
                       hub().gearUI->inforInChar->UpgradeInchar();
                     }});
  }
}

/// The cheapest first.
std::vector<Ware> waresOnSale() {
  std::vector<Ware> wares;
  listStats(wares);
  listSkills(wares);
  listGear(wares);
  // Being stable, the sort leaves equal prices in the order stats, skills, gear, so the same state
  // gives the same choice.
  std::ranges::stable_sort(wares, {}, [](const Ware& ware) { return ware.price.amount; });
  return wares;
}

}  // namespace

void openChests(core::Level level) {
  hub().Campain(0);
  hub().Slmap->ChangeAll(level.mode, level.world());
  // Searched for only after ChangeAll() has turned the map to the level's mode and world.
  for (auto* chest : hub().Slmap->object().findAll<menus::BoxStartControl>()) chest->OnClickMe();
  hub().CloseAllPanel();
}

void wearTheBest() {
  hub().InventoryBt(0);
  equipment::GearUIControl& screen = *hub().gearUI;
  // Has to come before the sales, so that the best items are already worn when SellAll() runs. A
  // kind with nothing worn is skipped below, and its items are kept.
  screen.AutoEquid();
  for (const int kind : equipment::kind::all) {
    if (!equipment::AddGearControl::worn(kind)) continue;  // A wing may have to wait for the hero to grow.
    screen.openTab(kind);
    screen.SellAll();
  }
}

Receipt spendEverything() {
  hub().UpgreadBt(equipment::CharacterTab::skillTab);
  const auto affordable = [](const Ware& ware) { return equipment::canAfford(hub(), ware.price); };
  const auto costsGold = [](const Ware& ware) { return ware.price.currency == Goods::gold; };
  for (Receipt receipt;;) {
    // Listed afresh in each round, since a purchase can change prices, use up a skill point or
    // bring something to its highest level.
    const std::vector<Ware> wares = waresOnSale();
    const auto ware = std::ranges::find_if(wares, affordable);
    if (ware == wares.end()) {
      // Nothing is affordable here, so this tells a hero who is short of gold from one who has
      // nothing left to spend it on.
      receipt.goldHasUse = std::ranges::any_of(wares, costsGold);
      return receipt;
    }
    ware->buy();
    if (costsGold(*ware)) ++receipt.purchases;
  }
}

}  // namespace balance
