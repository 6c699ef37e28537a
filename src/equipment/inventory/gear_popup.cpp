/*
 * Shows one item with its stats and prices, and carries out what its buttons ask: wear, take off,
 * upgrade, sell or lock. `Init` sets the item `_g` and works out the prices that `buyLevel` and
 * `Sell` later use, so it must run again whenever the level changes. The changes go to the stored
 * lists through `AddGearControl`, and the equipment screen is then told to redraw its grid, slots
 * or stats. The actions do nothing while `_g` is empty, as it is after a sale.
 */
#include "equipment/inventory/gear_popup.hpp"
#include "menus/hub/hub.hpp"

#include "core/numbers.hpp"
#include "core/sound_service.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_cell.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "equipment/gear/gear_properties.hpp"
#include "equipment/inventory/equipment_screen.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "equipment/purchase.hpp"
#include "menus/hub/notice.hpp"

namespace equipment {
namespace {

// Needs the equipment screen to have been created, which is when it sets `Instance`.
GearUIControl& screen() { return *GearUIControl::Instance; }

}  // namespace

REGISTER_COMPONENT(InfoGearUIControl);

void InfoGearUIControl::describe(engine::Type<InfoGearUIControl>& type) {
  using I = InfoGearUIControl;
  type.field("imgAva", &I::imgAva).field("lockImg", &I::lockImg).field("lockSpr", &I::lockSpr);
  type.field("NameGearText", &I::NameGearText).field("TypeText", &I::TypeText);
  type.field("typeProperties", &I::typeProperties).field("valueText", &I::valueText);
  type.field("propertiesText", &I::propertiesText).field("sparkle", &I::sparkle_);
  type.field("priceUpgradeText", &I::priceUpgradeText).field("priceSellText", &I::priceSellText);
  type.method("Equid", &I::Equid).method("Remove", &I::Remove).method("Sell", &I::Sell);
  type.method("Upgrade", &I::Upgrade).method("UpgradeInchar", &I::UpgradeInchar);
  type.method("LockG", &I::LockG).method("Close", &I::Close);
}

std::string InfoGearUIControl::GetString(float value) { return core::compact(value); }

void InfoGearUIControl::Init(const Gear& g, const Gear& gChar, bool isInChar) {
  object().setActive(true);
  _g = g;
  // Hidden on every showing, so an upgrade has to turn it on after its call of `Init`.
  sparkle_->setActive(false);
  showLock();
  valueText->setText(isInChar ? core::fixedText(g->mainStat(), 2) : comparisonText(*g, gChar.get()));
  if (kind::exists(g->TypeGear)) {
    imgAva->show(*g);
    NameGearText->setText(CreateGearControl::Instance->nameOf(*g));
    typeProperties->setText(mainStatLabel(g->TypeGear));
    showProperties();
    priceUpgrade = ReturnPriceUpgrade(*g);
    priceSell = ReturnPriceSell(*g);
    TypeText->setText(gradeText(*g));
  }
  ShowTextLevel();
  ShowUpgradeText();
  if (priceSellText) priceSellText->setText("(+" + GetString(priceSell) + "<sprite=1>)");
}

void InfoGearUIControl::showProperties() {
  // A property that counts for nothing has no line, and leaves no gap between the others.
  std::vector<std::string> lines;
  for (int place = 0; place < std::ssize(_g->indexProperties); ++place) {
    std::string line = CreateGearControl::Instance->propertyLine(_g->TypeGear, *_g, place);
    if (!line.empty()) lines.push_back(std::move(line));
  }
  // Labels are filled from the top and the parents of the rest are hidden. With 5 labels and 3
  // lines, places 0 to 2 show text and 3 and 4 vanish; lines beyond the last label are not shown.
  std::size_t place = 0;
  for (const Label& line : propertiesText) {
    const bool used = place < lines.size();
    line->object().parent()->setActive(used);
    if (used) line->setText(lines[place]);
    ++place;
  }
}

void InfoGearUIControl::showLock() { lockImg->sprite = lockSpr[_g->isLock ? 0 : 1]; }

void InfoGearUIControl::ShowTextLevel() { imgAva->showLevel(_g->levelGear); }

void InfoGearUIControl::ShowUpgradeText() {
  priceUpgradeText->setText(_g->levelGear >= maxGearLevel ? "(Max)"
                                                          : "(-" + GetString(priceUpgrade) + "<sprite=0>)");
}

void InfoGearUIControl::Close() {
  hide();
  click();
}

void InfoGearUIControl::Equid() {
  if (!_g) return;
  if (_g->TypeGear == kind::wing && settings().get(core::keys::levelnv) < wingLevel) {
    return menus::showNotice(menus::notice::wingsLocked);
  }
  changeWorn(_g);
}

void InfoGearUIControl::Remove() {
  if (_g) changeWorn(nullptr);
}

// The item changes hands first, so that the grid and the stats are redrawn from the new state.
// `_g` gives the kind even when `worn` is empty, which is how an item is taken off.
void InfoGearUIControl::changeWorn(const Gear& worn) {
  screen().wear(_g->TypeGear, worn);
  screen().openTab(_g->TypeGear);
  screen().ChangeTextInfo();
  screen().inforGear->hide();
  screen().inforInChar->hide();
  playScreenSound(core::AudioControl::gearPopupSound);
}

bool InfoGearUIControl::buyLevel() {
  // The payment stands last in the condition, so no gold is taken when there is no item or it is
  // at the top level.
  if (!_g || _g->levelGear >= maxGearLevel || !pay(*this, {menus::Goods::gold, priceUpgrade})) return false;
  // Raised on the shown item first, because `UpgradeGear` copies the level from it to the stored
  // one.
  ++_g->levelGear;
  AddGearControl::UpgradeGear(_g);
  screen().openTab(_g->TypeGear);
  playPurchaseSound();
  return true;
}

void InfoGearUIControl::Upgrade() {
  if (!buyLevel()) return;
  // Shows the item anew to get the price of the next level: after going from 3 to 4, the price
  // shown is for going from 4 to 5.
  Init(_g, AddGearControl::worn(_g->TypeGear), false);
  sparkle_->setActive(true);
  screen().inforInChar->hide();
}

void InfoGearUIControl::UpgradeInchar() {
  if (!buyLevel()) return;
  Init(_g, nullptr, true);
  sparkle_->setActive(true);
  // The worn item also appears in its slot and counts towards the hero's stats, so both are
  // refreshed here, unlike in `Upgrade`.
  screen().ChangeLvText(*_g);
  screen().inforGear->hide();
  screen().ChangeTextInfo();
}

void InfoGearUIControl::Sell() {
  if (!_g || !isForSale(*_g)) return;
  // Emptying `_g` at once makes a second press end at the check above, so the item is not paid for
  // twice. `sold` keeps the item for the steps below.
  const Gear sold = std::exchange(_g, nullptr);
  // Paid first, so that the one write stores both the gems and the shorter list.
  menus::grant(*this, menus::Goods::gems, priceSell);
  AddGearControl::RemoveGear(sold);
  menus::MenuControl::Instance->ShowNormalItemShop(static_cast<int>(menus::Goods::gems), priceSell);
  screen().openTab(sold->TypeGear);
  playScreenSound(core::AudioControl::gearPopupSound);
  hide();
}

void InfoGearUIControl::LockG() {
  if (!_g) return;
  // Flipped on the shown item before `LockGear`, which stores the flag as it finds it.
  _g->isLock = !_g->isLock;
  showLock();
  AddGearControl::LockGear(_g);
  click();
}

}  // namespace equipment
