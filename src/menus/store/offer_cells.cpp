/*
 * Shows the store cells that lead to a product, and turns the pages of the bundle carousel. The
 * cells differ in how they word their amounts but share OfferCell's button, which passes the
 * product on. In the carousel, ShowNow sets the page at once and onUpdate then slides the row
 * towards it.
 */
#include "menus/store/offer_cells.hpp"

#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/store/gifts.hpp"
#include "menus/store/products.hpp"

namespace menus {

REGISTER_COMPONENT(GemPackInShop);
REGISTER_COMPONENT(packShopControl);
REGISTER_COMPONENT(bundlePackControl);
REGISTER_COMPONENT(bundelPanelControl);

namespace {

constexpr float slidePerFrame = 150;

}  // namespace

void OfferCell::describe(engine::Type<OfferCell>& type) {
  type.field("idPack", &OfferCell::idPack).method("BuyThis", &OfferCell::BuyThis);
}

void OfferCell::BuyThis() {
  if (clicks_) click();
  ProductGrantControl::Instance->GrantProduct(idPack);
}

void GemPackInShop::describe(engine::Type<GemPackInShop>& type) {
  type.extends<OfferCell>()
      .field("ValueText", &GemPackInShop::ValueText)
      .field("value", &GemPackInShop::value);
}

void GemPackInShop::onStart() { ValueText->setText(core::compactHundredths(value) + " Gem"); }

void packShopControl::describe(engine::Type<packShopControl>& type) {
  using P = packShopControl;
  type.extends<OfferCell>().field("ValueText", &P::ValueText).field("value", &P::value);
  type.field("id", &P::id).field("scale", &P::scale);
}

void packShopControl::onStart() {
  // The level gold value is added before scaling: 1000 of it with a value of 200 and a scale of 2
  // shows 2400. The sum is kept in the field, so this must run just once.
  if (static_cast<Goods>(id) == Goods::gold) value += levelGoldValue(*this);
  ValueText->setText(core::compactHundredths(core::roundEven(value * scale)));
}

void bundlePackControl::describe(engine::Type<bundlePackControl>& type) {
  using B = bundlePackControl;
  type.extends<OfferCell>().field("ValueText", &B::ValueText).field("value", &B::value);
  type.field("indexvalue", &B::indexvalue).field("scale", &B::scale);
}

void bundlePackControl::onStart() {
  for (std::size_t line = 0; line < indexvalue.size(); ++line) {
    const auto kind = static_cast<Goods>(indexvalue[line]);
    // A gold line ignores its entry in value, but the entry still holds a place, since the three
    // lists are matched by position.
    const float amount = kind == Goods::gold ? wholeGold(*this, scale) : value.at(line);
    ValueText.at(line)->setText(core::compactHundredths(amount) + iconTag(kind));
  }
}

void bundelPanelControl::describe(engine::Type<bundelPanelControl>& type) {
  using B = bundelPanelControl;
  type.field("ObjPar", &B::ObjPar).field("listdot", &B::listdot).field("sprdot", &B::sprdot);
  type.field("nextBT", &B::nextBT).field("previousBT", &B::previousBT);
  type.method("CallChangePar", &B::CallChangePar);
}

void bundelPanelControl::ShowNow(int page) {
  const int last = static_cast<int>(ObjPar->children().size()) - 1;
  // Stops at either end instead of wrapping round. The row needs at least one page, as clamp
  // requires its lower bound not to exceed the upper.
  index = std::clamp(page, 0, last);
  previousBT->setActive(index > 0);
  nextBT->setActive(index < last);
  // The comparison gives 0 or 1, which picks the sprite of another page or of this one.
  for (int dot = 0; dot < std::ssize(listdot); ++dot) listdot[dot]->sprite = sprdot[dot == index];
}

void bundelPanelControl::CallChangePar(int value) {
  click();
  ShowNow(index + value);
}

void bundelPanelControl::onUpdate() {
  // The row moves opposite to the page's own place in it. For a page at 800, x goes from 0 to
  // -150, -300 and on to -750, then lands exactly on -800 in the sixth update.
  const float goal = -ObjPar->children()[index]->localPosition().x;
  const float x = ObjPar->localPosition().x;
  ObjPar->setLocalPosition({std::clamp(goal, x - slidePerFrame, x + slidePerFrame), 0, 0});
}

}  // namespace menus
