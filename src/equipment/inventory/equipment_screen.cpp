/*
 * Runs the equipment screen: it fills the grid with the owned items of the open tab, keeps the
 * worn slots and the stats up to date, and sells or wears gear in bulk. `curentType` holds the
 * open tab's kind, and `openTab` is the one way to change it; calling it again with the same kind
 * redraws the grid after the lists have changed. `wear` updates the stored list, the hero in
 * battle and the slot together, but leaves the grid and the stats to its caller. The `newgear`
 * setting links this screen to the hub button, whose dot is lit while it is 1.
 */
#include "equipment/inventory/equipment_screen.hpp"
#include "core/numbers.hpp"

#include <fmt/core.h>

#include "battle/hero/hero.hpp"
#include "core/sound_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_cell.hpp"
#include "equipment/gear/gear_list.hpp"
#include "equipment/gear/owned_gear.hpp"
#include "equipment/inventory/gear_popup.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "equipment/inventory/grid_cell.hpp"
#include "equipment/inventory/stat_panel.hpp"
#include "equipment/purchase.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"

namespace equipment {

namespace keys = core::keys;

REGISTER_COMPONENT(GearUIControl);
REGISTER_COMPONENT(GearButton);

void GearUIControl::KindParts::describe(engine::Type<KindParts>& type) {
  type.field("slot", &KindParts::slot).field("group", &KindParts::group).field("empty", &KindParts::empty);
  type.field("tab", &KindParts::tab).field("mark", &KindParts::mark);
}

void GearUIControl::describe(engine::Type<GearUIControl>& type) {
  using G = GearUIControl;
  type.field("inforGear", &G::inforGear).field("inforInChar", &G::inforInChar).field("kinds", &G::kinds_);
  type.field("stats", &G::stats_).field("backdrop", &G::backdrop_).field("animator", &G::animator);
  type.field("SlotText", &G::SlotText).field("imgRed", &G::imgRed).field("nullObj", &G::nullObj);
  type.field("gearImg", &G::gearImg).field("gearSpr", &G::gearSpr);
  type.field("custImg", &G::custImg).field("custSpr", &G::custSpr);
  type.method("Init", &G::Init).method("Close", &G::Close).method("show", &G::show);
  type.method("ShowGear", &G::ShowGear).method("OpenCustome", &G::OpenCustome);
  type.method("SellAll", &G::SellAll).method("AutoEquid", &G::AutoEquid);

  // Both tables are indexed by kind, so the names must stay in the order of the kind numbers. They
  // are the method names that buttons call, and a changed name has to be changed in the screen's
  // data as well.
  constexpr PerKind<const char*> slotButtons{"ShowWeapon", "ShowHelmet", "ShowBody", "ShowRing", "ShowWing"};
  constexpr PerKind<const char*> tabButtons{"OpenWeaponPopUp", "OpenHelmetPopUp", "OpenArmorPopUp",
                                            "OpenRingopUp", "OpenWingopUp"};
  for (const int kind : kind::all) {
    const auto index = static_cast<std::size_t>(kind);
    type.method(slotButtons[index], [kind](G& screen) { screen.showWorn(kind); });
    type.method(tabButtons[index], [kind](G& screen) { screen.openTab(kind); });
  }
}

std::string GearUIControl::GetString(float value) { return core::compactHundredths(value); }

// The order in which the cells are found fixes which place of the list each one shows, as
// `openTab` numbers them from 0 in this order.
void GearUIControl::onLoad() {
  for (GearObjUI* cell : object().findAll<GearObjUI>()) GearObjList.emplace_back(cell);
}

void GearUIControl::onEnable() {
  if (backdrop_) backdrop_->setActive(true);
}

void GearUIControl::onDisable() {
  if (backdrop_) backdrop_->setActive(false);
}

void GearUIControl::Init(int view) {
  object().setActive(true);
  for (const int kind : kind::all) ChangeImge(AddGearControl::worn(kind), kind);
  showView(view != 0);
  closePopups();
  animator->play("idle");
  ChangeTextInfo();
  // Opening the screen counts as seeing the new gear: the setting goes back to 0, so the hub
  // button keeps its dot dark when it is next enabled.
  if (settings().get(keys::newgear) == 1) {
    settings().set(keys::newgear, 0);
    if (imgRed) imgRed->setActive(false);
  }
}

void GearUIControl::Close() {
  menus::MenuControl::Instance->ShowCharMenu();
  object().setActive(false);
  click();
}

void GearUIControl::show(const std::string& clip) {
  animator->play(clip);
  click();
}

void GearUIControl::ShowGear() { showView(false); }

void GearUIControl::OpenCustome() { showView(true); }

void GearUIControl::showView(bool wings) {
  openTab(wings ? kind::wing : kind::weapon);
  for (const int kind : kind::all) {
    // True for the wings in the wing view and for the other four kinds in the gear view. For a
    // helmet with `wings` false, both sides are false and the helmet is in view.
    const bool inView = (kind == kind::wing) == wings;
    parts(kind).group->setActive(inView);
    parts(kind).tab->setActive(inView);
  }
  // Index 0 is the picture of an open view and 1 that of a closed one, so the two buttons take
  // opposite indices.
  gearImg->sprite = gearSpr[wings ? 1 : 0];
  custImg->sprite = custSpr[wings ? 0 : 1];
}

void GearUIControl::openTab(int kind) {
  curentType = kind;
  int place = 0, listed = 0;
  // Every cell is set up anew, even past the end of the list, so that none keeps an item of the
  // previous tab. The sum is how many cells list something.
  for (const auto& cell : GearObjList) listed += cell->Init(place++, kind);
  ChangeBtTop();
  playScreenSound(core::AudioControl::equipmentClickSound);
  // The slots count what the limit counts: the worn item too, and all of a stored list that outgrew the grid,
  // which is told in the colour of a warning.
  const std::size_t owned = AddGearControl::owned(kind).size();
  SlotText->setText(fmt::format("Slots: <color={}>{}/{} </color>",
                                owned > GearList::capacity ? "red" : "green", owned, GearList::capacity));
  // This goes by the cells and not by `owned`, so the hint can show while the count line is above
  // 0.
  nullObj->setActive(listed == 0);
}

void GearUIControl::ChangeBtTop() {
  constexpr float openScale = 1.1f, closedScale = 0.9f, closedOpacity = 0.6f;
  for (const int kind : kind::all) {
    const bool open = kind == curentType;
    parts(kind).tab->setLocalScale(engine::Vec3{open ? openScale : closedScale});
    parts(kind).tab->opacity = open ? 1 : closedOpacity;
    parts(kind).mark->setActive(open);
  }
}

void GearUIControl::showWorn(int kind) {
  if (const Gear item = AddGearControl::worn(kind)) {
    inforInChar->Init(item, nullptr, true);
  } else {
    menus::showNotice(menus::notice::noItems);
  }
  playScreenSound(core::AudioControl::equipmentClickSound);
}

void GearUIControl::SellAll() {
  // Only what the grid shows: a list stored longer than the grid keeps the rest until they come into view.
  std::vector<Gear> sold;
  // The items are gathered before any is removed, because a removal sorts the list anew and places
  // would then point at other items.
  for (const auto& cell : GearObjList) {
    if (const Gear item = cell->shown(); item && isForSale(*item)) sold.push_back(item);
  }
  // Reset before the early return, so a sale with nothing to sell leaves a total of 0. Items
  // priced 5, 5 and 10 would give 20.
  PriceSellAll = 0;
  for (const Gear& item : sold) PriceSellAll += ReturnPriceSell(*item);
  if (sold.empty()) return;

  menus::grantAndShow(*this, menus::Goods::gems, PriceSellAll);
  for (const Gear& item : sold) AddGearControl::RemoveGear(item);
  openTab(curentType);
  click();
}

void GearUIControl::AutoEquid() {
  for (const int kind : kind::all) {
    const std::vector<Gear>& items = AddGearControl::owned(kind);
    if (items.empty() || (kind == kind::wing && settings().get(keys::levelnv) < wingLevel)) continue;
    // These are held as items of their own rather than as references, since `wear` changes the
    // list that `items` refers to.
    const Gear best = items.front(), worn = AddGearControl::worn(kind);
    // An equal main stat keeps the worn item: 120 against 120 changes nothing, 121 against 120
    // does. An empty slot takes the first item whatever its stat.
    if (!worn || best->mainStat() > worn->mainStat()) wear(kind, best);
  }
  // The popups and the grid may still show the old worn items, so they are brought up to date
  // once, after all kinds are done.
  closePopups();
  openTab(curentType);
  click();
  ChangeTextInfo();
}

void GearUIControl::wear(int kind, const Gear& g) {
  using Hero = battle::PlayerControl;
  // Pointers to the hero's members, in the order of the kind numbers. An entry out of order would
  // put an item in the wrong slot of the hero.
  constexpr PerKind<Gear Hero::*> heroSlots{&Hero::wp, &Hero::hm, &Hero::am, &Hero::rg, &Hero::wi};
  AddGearControl::equip(kind, g, AddGearControl::worn(kind));
  // An empty `g` is assigned too, which clears the hero's slot when an item is taken off. Without
  // a hero the stored list and the screen's slot still change.
  if (Hero* hero = Hero::Instance) hero->*heroSlots.at(static_cast<std::size_t>(kind)) = g;
  ChangeImge(g, kind);
}

void GearUIControl::ChangeImge(const Gear& g, int kind) {
  if (g) {
    parts(kind).slot->show(*g);
  } else {
    parts(kind).slot->showPicture(parts(kind).empty);
  }
}

void GearUIControl::ChangeLvText(const GearBase& g) { parts(g.TypeGear).slot->showLevel(g.levelGear); }

void GearUIControl::ChangeTextInfo() { stats_->refresh(); }

void GearUIControl::closePopups() {
  inforGear->hide();
  inforInChar->hide();
}

// Whenever the button comes back into view, so that the dot is out once the gear has been seen.
void GearButton::onEnable() { img->setActive(settings().get(keys::newgear) == 1); }

}  // namespace equipment
