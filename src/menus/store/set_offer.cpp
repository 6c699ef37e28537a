/*
 * Runs the special offer's popup and the picture on its button. `index` holds the pack on show:
 * paging moves it to the next unowned pack through `Init`, while trying and buying act on it. Both
 * ways of closing go through `close`, which also clears the menu's try-out choice. The button's
 * picture follows the saved flag at the start, and `DisablePack` when the set is granted later.
 */
#include "menus/store/set_offer.hpp"

#include "engine/ui/image.hpp"
#include "menus/hub/hub.hpp"
#include "menus/store/products.hpp"

namespace menus {

REGISTER_COMPONENT(HotPackMenuControl);
REGISTER_COMPONENT(CheckBuySpecialPack);

void HotPackMenuControl::describe(engine::Type<HotPackMenuControl>& type) {
  using H = HotPackMenuControl;
  type.field("img", &H::img).field("listspr", &H::listspr).field("Char", &H::Char);
  type.field("pages", &H::pages_).field("trs", &H::trs);
  type.method("Next", &H::Next).method("Previous", &H::Previous).method("Try", &H::Try);
  type.method("buy", &H::buy).method("Disable", &H::Disable);
  type.method("OnDragM", &H::OnDragM).method("OutDragM", &H::OutDragM);
}

void HotPackMenuControl::Init(int indexType, int /*moreGame*/) {
  index = indexType;
  // The sprites, heroes and pages must each have an entry for every one of `setPacks`, in the same
  // order, or `at` throws.
  img->sprite = listspr.at(index);
  for (int pack = 0; pack < std::ssize(setPacks); ++pack) {
    Char.at(pack)->setActive(pack == index);
    pages_.at(pack)->setActive(pack == index);
  }
}

void HotPackMenuControl::turnPage(int step) {
  // The search begins beside the current pack and wraps: from page 6 a step of 1 looks at 7, which
  // becomes 0. If the current pack is the only one lacking, the seventh try comes back to it. If
  // none is lacking, the page stays.
  if (const auto pack = unownedSetPack(settings(), index + step, step)) Init(*pack);
}

void HotPackMenuControl::Try() {
  // The choice is kept in a static of the menu, not in this popup, and `close` sets it back to
  // `noTryOut`.
  MenuControl::indexGeartry = index;
  MenuControl::Instance->Tryopen();
}

void HotPackMenuControl::buy() {
  MenuControl::Instance->CloseAllPanel();
  ProductGrantControl::Instance->GrantProduct(std::string(setPacks.at(index).owned.name()));
  close();
}

void HotPackMenuControl::Disable() {
  close();
  // Only a dismissal leads on to the daily bonus; `buy` calls `close` directly.
  MenuControl::Instance->callDailyBonus();
}

void HotPackMenuControl::close() {
  MenuControl::indexGeartry = MenuControl::noTryOut;
  object().destroy();
}

void HotPackMenuControl::OnDragM() {
  isDrag = true;
  LastPos = world().input().pointer();
}

void HotPackMenuControl::onUpdate() {
  // As the close button does.
  if (world().input().pressed(engine::Key::escape)) return Disable();
  if (!isDrag) return;
  const engine::Vec2 pointer = world().input().pointer();
  // The turn is relative to the last update: a pointer that goes from x 100 to 110 adds -10 to the
  // angle about the y axis. `LastPos` must then move along, or the same distance would count
  // again.
  trs->setLocalRotation(trs->localRotation() + engine::Vec3{0, LastPos.x - pointer.x, 0});
  LastPos = pointer;
}

void CheckBuySpecialPack::describe(engine::Type<CheckBuySpecialPack>& type) {
  type.field("noPack", &CheckBuySpecialPack::noPack);
}

void CheckBuySpecialPack::onStart() {
  instance = this;
  // Covers a set bought in an earlier session. A purchase made while the button exists arrives
  // through `ProductGrantControl::deliverSet`.
  if (settings().get(core::keys::setdestroyer) != 0) DisablePack();
}

void CheckBuySpecialPack::DisablePack() {
  auto& picture = object().get<engine::Image>();
  picture.sprite = noPack;
  picture.setNativeSize();
  for (engine::Object* child : object().children()) child->setActive(false);
}

}  // namespace menus
