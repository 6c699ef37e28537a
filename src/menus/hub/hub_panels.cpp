// Opening and closing the hub's panels.
#include <algorithm>

#include "core/game_state.hpp"
#include "core/loading_screen.hpp"
#include "equipment/inventory/equipment_screen.hpp"
#include "equipment/upgrades/character_panel.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_map/level_map.hpp"
#include "menus/level_map/mode_notice.hpp"
#include "menus/rewards/daily_bonus.hpp"
#include "menus/rewards/vip.hpp"
#include "menus/rewards/wheel.hpp"
#include "menus/store/products.hpp"
#include "menus/store/set_offer.hpp"
#include "menus/store/shortage.hpp"
#include "menus/store/store_screen.hpp"
#include "menus/tour/menu_tour.hpp"
#include "menus/tower/tower_data.hpp"
#include "menus/tower/tower_screen.hpp"

namespace menus {

namespace keys = core::keys;

namespace {

constexpr int gearView = 0, wingView = 1;

// A null panel counts as hidden, so optional panels such as sllv2 need no test of their own.
bool shown(const engine::Object* panel) { return panel && panel->active(); }

void hide(engine::Object* panel) {
  if (panel) panel->setActive(false);
}

}  // namespace

// The common first step of most ways to open a panel. It also hides the shade, so a caller that
// wants Black must show it afterwards.
void MenuControl::CloseAllPanel() {
  spin->close();
  Dailybonus->Close();
  hide(login7days);
  // Must come before the loop hides UIInventory, since its being open is the sign that the hero
  // and the canvas have to go back to the hub's arrangement.
  if (shown(UIInventory)) ShowCharMenu();
  hide(&CharacterPanel->object());
  for (const auto& panel :
       {Black, rewaredObj, UIInventory, infoPanel, storePanel, settingpanel, sllv, TowerPanel, sllv2}) {
    hide(panel);
  }
}

void MenuControl::showPanel(engine::Object& panel) {
  // Pressing the button of an open panel does nothing; without this the panel would be closed and
  // opened again with another click.
  if (panel.active()) return;
  CloseAllPanel();
  panel.setActive(true);
  Black->setActive(true);
  click();
}

void MenuControl::infoBt() { showPanel(*infoPanel); }

void MenuControl::settingBt() { showPanel(*settingpanel); }

void MenuControl::OpenShop(int index, bool close) {
  // The other panels are closed only when close is false and the game type is campaign. In any
  // other type they stay open beneath the store whatever the flag says.
  if (!close && core::GameStatesControl::Instance->gameType == core::GameType::campaign) CloseAllPanel();
  storePanel->setActive(true);
  Black->setActive(true);
  click();
  sto->OpenPanel(index);
}

void MenuControl::UpgreadBt(int index) {
  if (CharacterPanel->object().active()) return;
  CloseAllPanel();
  CharacterPanel->Open(index);
  click();
}

void MenuControl::InventoryBt(int /*isMenu*/) {
  ShowCharInventory();
  gearUI->Init(gearView);
  // The tour step moves on as soon as its tutorial opens, so later visits to the equipment screen
  // return here.
  if (settings().get(keys::ftur) != tour::equipmentPending) return;
  TutorialMenu::open(*Cv3).Init(false);
  settings().set(keys::ftur, tour::inEquipment);
}

void MenuControl::CustomerBt(int /*isMenu*/) {
  ShowCharInventory();
  gearUI->Init(wingView);
}

void MenuControl::Campain(int /*isMenu*/) {
  CloseAllPanel();
  // OpenShop reads this type to decide whether it closes other panels.
  core::GameStatesControl::Instance->gameType = core::GameType::campaign;
  sllv->setActive(true);
  click();
}

void MenuControl::EndLessMode() {
  click();
  // The same threshold picks the tower button's picture in onStart, so the two must stay in step.
  if (settings().get(keys::levelnv) >= towerPlayerLevel) {
    TowerPanel->setActive(true);
  } else {
    notiEndless->Init(notice::towerLocked);
  }
}

void MenuControl::ActiveDailyBonus() {
  click();
  Dailybonus->Active();
}

void MenuControl::callDailyBonus() { Dailybonus->checkStart(); }

void MenuControl::OnspinBt() {
  spin->Init();
  click();
}

void MenuControl::Rate() { ratenow->setActive(true); }

void MenuControl::notNowQuit() {
  click();
  quitObj->setActive(false);
}

void MenuControl::okeQuit() {
  click();
  world().requestQuit();
}

bool MenuControl::CheckEnableButtonSpecialPack() {
  const bool unowned = unownedSetPack(settings()).has_value();
  if (btnSpecialPack) btnSpecialPack->setActive(unowned);
  return unowned;
}

void MenuControl::ShowInven() {
  if (const auto pack = unownedSetPack(settings())) offerSetPack(*pack);
}

void MenuControl::offerSetPack(int pack) {
  // As an active child of Cv3 the offer counts for holdsPopup in goBack, which keeps the quit
  // question away while it is up.
  world().instantiate("HotSaleMenu", Cv3).get<HotPackMenuControl>().Init(pack);
}

void MenuControl::Tryopen() {
  // Set before the scene changes; the hub's onStart turns it back into campaign on return.
  core::GameStatesControl::Instance->gameType = core::GameType::trymode;
  core::LoadingControl::Instance->goTo(core::scenes::tryOut);
  click();
}

/// The back key closes the topmost thing, and with nothing open asks whether to quit.
void MenuControl::goBack() {
  // While a menu tutorial exists the back key does nothing, so its steps cannot be left halfway.
  if (TutorialMenu::Instance) return;
  const auto holdsPopup = [](const engine::Object& canvas) {
    return std::ranges::any_of(canvas.children(), shown);
  };

  // The first test that holds takes the key and returns, so one press closes one layer. The order
  // is therefore the stacking order: a panel that can lie over another must be tested before it.
  if (shown(rewaredObj)) return Collect();
  if (shown(&outOff->object())) return outOff->NotNow();
  if (shown(&notiMode->object())) return notiMode->Deactive();
  // The store lies over any panel that it was opened from.
  if (shown(storePanel)) return CloseAllPanel();
  if (Slmap->popUp->activeInScene()) return Slmap->ClosePopUp();
  if (shown(sllv)) return Slmap->deActive();
  if (shown(sllv2)) return hide(sllv2);
  if (shown(TowerPanel)) return TowerPanel->get<TowerControl>().back();
  if (shown(login7days)) return hide(login7days);
  if (shown(UIInventory) || shown(&CharacterPanel->object()) || shown(infoPanel) || shown(settingpanel)) {
    // Closing everything, rather than hiding the one panel, also removes the shade and brings the
    // hero back from the equipment stand.
    return CloseAllPanel();
  }
  if (shown(&spin->object())) return spin->close();
  if (shown(&vipUI->object())) return vipUI->Close();
  if (shown(&Dailybonus->object())) return Dailybonus->Close();
  if (shown(&getToShop->object())) return getToShop->Close();
  // Popups on these canvases are not closed from here; they only stop the key from reaching the
  // quit question.
  if (holdsPopup(*Cv2) || holdsPopup(*Cv3)) return;
  // A toggle, so a second press takes the question away again.
  quitObj->setActive(!quitObj->active());
}

}  // namespace menus
