/*
 * Pictures the store's pages, the offers made when something runs short, the set packs with their
 * trial scene, and the gear offer inside a battle. Most scripts start from a rich player in the
 * menu, while the last one enters a level and places its offer by hand.
 */
#include "battle/hud/battle_display.hpp"
#include "core/scenes.hpp"
#include "gallery.hpp"
#include "menus/hub/hub.hpp"
#include "menus/store/gear_offer.hpp"
#include "menus/store/products.hpp"
#include "menus/store/shortage.hpp"

namespace {

namespace keys = core::keys;
using menus::Goods;

/// A level at which gold comes in long numbers.
void enterAsVeteran(playtest::Driver& driver) {
  playtest::prepareReturningPlayer(driver);
  driver.settings().set(keys::levelnv, 42);
  driver.settings().set(keys::gold, 888'800);
  driver.settings().set(keys::gem, 2150);
  playtest::enterMenu(driver);
}

}  // namespace

GALLERY(store_tabs) {
  enterAsVeteran(driver);
  album.screen(driver, "store_hub");
  driver.tap("MenuControl.storeBt");
  // The first bundle is already on show when the store opens, so four pages take three taps.
  for (int page = 0; page < 4; ++page) {
    if (page > 0) driver.tap("Bundles/Next");
    album.screen(driver, "store_bundle" + std::to_string(page));
  }
  int tab = 0;
  // The order has to match the tabs, as the names are paired with Tab1 to Tab7 by counting.
  for (const std::string name : {"sets", "gems", "stamina", "boosts", "coins", "gear", "wings"}) {
    driver.tap("Tabs/Tab" + std::to_string(++tab));
    album.screen(driver, "store_tab_" + name);
  }
  // The loop ended on the wings, so the gear tab is opened again before one of its packs is
  // tapped.
  driver.tap("Tabs/Tab6");
  driver.tap("InventoryInShop.ShowInfoPack4");
  album.screen(driver, "store_info");
}

GALLERY(store_shortages) {
  enterAsVeteran(driver);
  // Called directly, because this player has 2150 gems and would not run short by himself.
  menus::offerMore(Goods::stamina);
  album.screen(driver, "store_out_of_stamina");
  menus::offerMore(Goods::gems);
  album.screen(driver, "store_out_of_gems");
  driver.tap("OutOffGoldControl.WatchVideo");
  driver.wait(5.2f);
  menus::offerMore(Goods::gems);
  album.screen(driver, "store_out_of_gems_waiting");
  driver.tap("OutOffGoldControl.NotNow");
  driver.tap("FreeGemControl.WatchVideo");
  album.screen(driver, "store_go_to_shop");
  driver.tap("GetoShopMenu.Close");
  driver.tap("FreeGemControl.WatchVideo");
  album.screen(driver, "store_gem_notice");
}

GALLERY(store_set_offer) {
  enterAsVeteran(driver);
  driver.tap("MenuControl.ShowInven");
  for (std::size_t pack = 0; pack < menus::setPacks.size(); ++pack) {
    if (pack > 0) driver.tap("HotPackMenuControl.Next");
    album.screen(driver, "store_set" + std::to_string(pack));
  }
  // Tries the last pack, where the loop stopped.
  driver.tap("HotPackMenuControl.Try");
  driver.waitForScene(core::scenes::tryOut);
  driver.wait(2);
  album.screen(driver, "store_try_out");
}

GALLERY(store_gear_offer) {
  playtest::enterLevel(driver, {core::Mode::easy, 1});
  engine::Object& display = battle::InitUIPlayerControl::Instance->object();
  // Made as a child of the battle display.
  driver.world().instantiate("SaleIventoryGameplay", &display).get<menus::SaleInventoryIngame>().Init(1, 1);
  album.screen(driver, "store_gear_offer");
  driver.tap("SaleInventoryIngame.Buy");
  album.screen(driver, "store_gear_received");
}
