/*
 * Turns a product id into goods, gear or a saved setting. `GrantProduct` hands the id to
 * `deliver`, which tries the pack table, the sets, the single pieces, the menu's own grants and
 * the ad removal in that order, stopping at the first match. The outcome is then logged and the
 * settings are flushed, whether or not something was granted. A delivered set leaves a flag in the
 * settings, and `unownedSetPack` reads those flags to choose the next offer.
 */
#include "menus/store/products.hpp"

#include <map>

#include "core/analytics.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/hub/hub.hpp"
#include "menus/parcel.hpp"
#include "menus/rewards/wheel.hpp"
#include "menus/store/gear_offer.hpp"
#include "menus/store/gifts.hpp"
#include "menus/store/set_offer.hpp"
#include "menus/store/store_screen.hpp"

namespace menus {

REGISTER_COMPONENT(ProductGrantControl);

namespace keys = core::keys;
namespace kind = equipment::kind;

namespace {

/// The gem packs and the bundles. Gold counts in level gold values.
const std::map<std::string, std::vector<Reward>> packs{
    {"vorlan.gempack1", {{Goods::gems, 200}}},
    {"vorlan.gempack6", {{Goods::gems, 500}}},
    {"vorlan.gempack7", {{Goods::gems, 850}}},
    {"vorlan.gempack8", {{Goods::gems, 1700}}},
    {"vorlan.gempack9", {{Goods::gems, 3600}}},
    {"vorlan.bundle5", {{Goods::gold, 5}, {Goods::gems, 1200}, {Goods::stamina, 600}}},
    {"vorlan.bundle6",
     {{Goods::stamina, 400}, {Goods::attack, 30}, {Goods::defence, 30}, {Goods::health, 30}}},
    {"vorlan.bundle7", {{Goods::gold, 25}, {Goods::gems, 3000}, {Goods::attack, 40}, {Goods::defence, 40}}},
    {"vorlan.bundle8", {{Goods::gold, 35}, {Goods::gems, 5000}, {Goods::stamina, 800}}},
};

/// The products that a screen of the menu grants in its own way.
const std::map<std::string, void (*)(MenuControl&)> menuGrants{
    {"vorlan.vippack1", [](MenuControl& hub) { hub.GrantVip1(); }},
    {"vorlan.vippack2", [](MenuControl& hub) { hub.GrantVip2(); }},
    {"vorlan.vippack3", [](MenuControl& hub) { hub.GrantVip3(); }},
    {"vorlan.spin5", [](MenuControl& hub) { hub.spin->Rewarded5(); }},
    {"vorlan.spin10", [](MenuControl& hub) { hub.spin->Rewarded10(); }},
};

}  // namespace

std::optional<int> unownedSetPack(const platform::Settings& settings, int start, int step) {
  constexpr int count = std::ssize(setPacks);
  for (int tried = 0; tried < count; ++tried) {
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second one. With 7 packs, start -1 and step -1, the first try gives -1, then 6, which is the
    // last pack.
    const int pack = ((start + tried * step) % count + count) % count;
    if (settings.get(setPacks[pack].owned) == 0) return pack;
  }
  // As the step is 1 or -1, as many tries as there are packs visit each of them once. Getting here
  // means that all are owned.
  return std::nullopt;
}

std::string pieceProduct(int kind, int set) {
  constexpr std::array<const char*, kindsOnSale> names{"weapon", "helmet", "armor"};
  // Sets count from 0 in the code but from 1 in the id: kind 1 and set 0 give
  // "vorlan.salehelmet1". A kind outside 0 to 2 makes `at` throw.
  return std::string("vorlan.sale") + names.at(kind) + std::to_string(set + 1);
}

void ProductGrantControl::describe(engine::Type<ProductGrantControl>& type) {
  type.method("GrantProduct", &ProductGrantControl::GrantProduct);
}

bool ProductGrantControl::GrantProduct(const std::string& id) {
  const bool granted = deliver(id);
  core::AnalyticsControl::Instance->LogEventProduct(id, granted ? "succeed" : "failed");
  settings().flush();
  return granted;
}

bool ProductGrantControl::deliver(const std::string& id) {
  if (const auto pack = packs.find(id); pack != packs.end()) {
    // The parcel gets its own copy of the goods, so that the conversion of gold below leaves the
    // shared table in level gold values.
    Parcel parcel{.goods = pack->second};
    for (Reward& reward : parcel.goods) {
      if (reward.kind == Goods::gold) reward.amount = wholeGold(*this, reward.amount);
    }
    return grantAndShow(*this, parcel);
  }
  for (const SetPack& pack : setPacks) {
    if (id == pack.owned.name()) return deliverSet(pack);
  }
  for (int kind = 0; kind < kindsOnSale; ++kind) {
    for (int set = 0; set < setsOnSale; ++set) {
      // The id is never taken apart. Each of the nine possible ids is built and compared, which
      // keeps `pieceProduct` the one place that knows their form.
      if (id == pieceProduct(kind, set)) return deliverPiece(kind, set);
    }
  }
  // These grants need the menu. Without it, as in a battle, a VIP or spin id falls through to the
  // last test and is reported as not granted.
  if (const auto grant = menuGrants.find(id); grant != menuGrants.end() && MenuControl::Instance) {
    grant->second(*MenuControl::Instance);
    return true;
  }
  if (id != "vorlan.remove_ads") return false;
  removeAds();
  return true;
}

bool ProductGrantControl::deliverSet(const SetPack& pack) {
  Parcel parcel;
  for (const int piece : {kind::weapon, kind::helmet, kind::body, kind::ring}) {
    parcel.gear.push_back({piece, pack.model});
  }
  if (pack.wing) parcel.gear.push_back({kind::wing, *pack.wing});
  // The flag is set only once the parcel has been accepted. A set refused for lack of room
  // therefore stays unowned and on offer.
  if (!grantAndShow(*this, parcel)) return false;

  settings().set(pack.owned, 1);
  // Just this set is advertised on the offer's button, and that button need not exist where the
  // set is granted.
  if (pack.owned.name() == keys::setdestroyer.name() && CheckBuySpecialPack::instance) {
    CheckBuySpecialPack::instance->DisablePack();
  }
  return true;
}

bool ProductGrantControl::deliverPiece(int kind, int set) {
  using equipment::CreateGearControl;
  const int model = set * equipment::modelsPerSet;
  // Room is checked before the item is made, so a refusal leaves nothing behind. The model is the
  // first one of the set's range: set 2 starts at twice `modelsPerSet`.
  if (!hasRoomFor({.gear = {{kind, model}}})) return false;
  const equipment::Gear item =
      CreateGearControl::Instance->CreateGear(model, kind, CreateGearControl::anyRarity, 0);
  equipment::AddGearControl::AddGear(item);
  if (SaleInventoryIngame::Instance) SaleInventoryIngame::Instance->showInventory(*item, 1);
  return true;
}

void ProductGrantControl::removeAds() {
  settings().set(keys::remove_ads, 1);
  // If no store exists yet, the saved flag is enough: `StoreControl::onEnable` hides the cell when
  // the store is next enabled.
  if (StoreControl::Instance) StoreControl::Instance->DisablePackRemoveAds();
}

}  // namespace menus
