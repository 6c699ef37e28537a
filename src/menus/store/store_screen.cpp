/*
 * Switches the store's tabs and keeps its red dots and the ad removal cell up to date. Enabling
 * the store always lands on the offers, and `OpenPanel` hides every shelf through `CloseAll`
 * before it shows one. `StoreButton` decides at its start whether free coins are waiting and
 * lights the dots, and opening the coins' tab puts out the one there.
 */
#include "menus/store/store_screen.hpp"

#include "core/analytics.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"
#include "menus/store/gift_buttons.hpp"

namespace menus {

REGISTER_COMPONENT(StoreControl);
REGISTER_COMPONENT(StoreButton);
REGISTER_COMPONENT(infoPackInventoryInShop);

void StoreControl::describe(engine::Type<StoreControl>& type) {
  using S = StoreControl;
  type.field("panelList", &S::panelList).field("ButtonList", &S::ButtonList).field("Efff", &S::Efff);
  type.field("InfoInShop", &S::InfoInShop).field("ImgRed", &S::ImgRed).field("removeads", &S::removeads);
  type.method("OpenPanel", &S::OpenPanel);
}

void StoreControl::onEnable() {
  if (settings().get(core::keys::remove_ads) == 1) DisablePackRemoveAds();
  // Runs at each enabling, so a caller that wants another tab has to call `OpenPanel` after the
  // store has become active.
  OpenPanel(store_tab::offers);
  core::AnalyticsControl::Instance->LogEvent("open_store");
}

// Clears the shelves and the information popup but leaves the store itself open.
void StoreControl::CloseAll() {
  for (const auto& panel : panelList) panel->setActive(false);
  MenuControl::Instance->Collect();
  InfoInShop->setActive(false);
}

void StoreControl::OpenPanel(int index) {
  const auto tab = static_cast<std::size_t>(index);
  CloseAll();
  panelList.at(tab)->setActive(true);
  // One marker serves all the tabs. It moves under the chosen button, as the first child and at
  // the button's origin.
  Efff->attachTo(ButtonList.at(tab));
  Efff->setSiblingIndex(0);
  Efff->setLocalPosition(engine::Vec3{0});
  click();
  if (index == store_tab::coins) ImgRed->setActive(false);
}

void StoreButton::describe(engine::Type<StoreButton>& type) {
  type.field("freecin", &StoreButton::freecin)
      .field("img", &StoreButton::img)
      .field("img1", &StoreButton::img1);
  type.method("DisableRedDot", &StoreButton::DisableRedDot);
}

void StoreButton::onStart() {
  const bool hasCoins = freecin->checkGet();
  img->setActive(hasCoins);
  // The tab's dot is only ever lit here, never put out; `StoreControl::OpenPanel` does that.
  if (hasCoins) img1->setActive(true);
}

void infoPackInventoryInShop::describe(engine::Type<infoPackInventoryInShop>& type) {
  type.field("t", &infoPackInventoryInShop::t).method("des", &infoPackInventoryInShop::des);
}

void infoPackInventoryInShop::Init(std::string_view text) {
  t->setText(text);
  object().setActive(true);
}

}  // namespace menus
