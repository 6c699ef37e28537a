/*
 * Sells gold, stamina, power-ups, wings and random gear for gems. Each cell writes its labels when
 * it starts; a press then builds a Parcel and hands it to GemCell::sell, the one place that checks
 * and charges the price. InventoryInShop can also stand for a product offer, which goes to
 * ProductGrantControl and does not pass through sell.
 */
#include "menus/store/gem_cells.hpp"

#include <stdexcept>

#include "core/numbers.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear.hpp"
#include "menus/hub/hub.hpp"
#include "menus/store/gear_packs.hpp"
#include "menus/store/gifts.hpp"
#include "menus/store/products.hpp"
#include "menus/store/shortage.hpp"
#include "menus/store/store_screen.hpp"

namespace menus {

REGISTER_COMPONENT(GoldPackInShop);
REGISTER_COMPONENT(StaminaPackInShop);
REGISTER_COMPONENT(PowerUpPackInShop);
REGISTER_COMPONENT(WingPackInshop);
REGISTER_COMPONENT(InventoryInShop);

namespace {

constexpr std::array powerUps{Goods::attack, Goods::defence, Goods::health, Goods::autoPlay};
// In the order of powerUps. showInfo picks a line by its place here, from 0, not by the number of
// the kind in Goods.
constexpr std::array powerUpInfo{"* Boost 1.2 power attack.", "* Boost 1.3 power defense.",
                                 "* Boost 1.3 power health.", "* Auto attack, skill and dash ingame."};

std::string inGems(const std::string& number) { return number + iconTag(Goods::gems); }

}  // namespace

void GemCell::describe(engine::Type<GemCell>& type) { type.field("price", &GemCell::price); }

// Both checks come before the first change, so a refusal costs nothing. Exactly the price is
// enough: with a price of 50, 50 gems buy and 49 do not. The result tells the caller whether the
// trade took place.
bool GemCell::sell(const Parcel& parcel) {
  if (MenuControl::Instance->Gem() < price) {
    offerMore(Goods::gems);
    return false;
  }
  if (!hasRoomFor(parcel)) return false;
  grant(*this, Goods::gems, -price);
  grantAndShow(*this, parcel);
  // Comes after both grants, so that one flush covers the payment and the goods.
  settings().flush();
  return true;
}

void GoldPackInShop::describe(engine::Type<GoldPackInShop>& type) {
  using G = GoldPackInShop;
  type.extends<GemCell>().field("priceText", &G::priceText).field("ValueText", &G::ValueText);
  type.field("scale", &G::scale).method("BuyThis", &G::BuyThis);
}

/// The level gold value is summed in double precision here, since large multiples of it are sold.
double GoldPackInShop::amount() const {
  const double level = settings().get(core::keys::levelnv);
  double value = 0;
  for (const core::BaseGame* curve : MenuControl::Instance->baseGame) {
    // At level 2, a curve with basePriceUp 10 and valuePriceUp 1 adds 10 * 2 + 1 * (8 * 3) = 44.
    // The level is a double, so its fourth power cannot overflow an integer.
    value += curve->basePriceUp * level + curve->valuePriceUp * (level * level * level * (level + 1));
  }
  return value * scale;
}

void GoldPackInShop::onStart() {
  priceText->setText(inGems(core::compactRounded(price)));
  ValueText->setText(core::compactRounded(amount()) + " Coins");
}

void GoldPackInShop::BuyThis() {
  // Worked out once, before the sale, so that the popup names the same sum that was granted. The
  // popup drops the fraction; the grant keeps it.
  const auto coins = static_cast<float>(amount());
  if (sell({.goods = {{Goods::gold, coins}}})) {
    MenuControl::Instance->ShowNormalItemShop(static_cast<int>(Goods::gold), std::trunc(coins));
  }
  click();
}

void StaminaPackInShop::describe(engine::Type<StaminaPackInShop>& type) {
  using S = StaminaPackInShop;
  type.extends<GemCell>().field("priceText", &S::priceText).field("ValueText", &S::ValueText);
  type.field("value", &S::value).method("BuyThis", &S::BuyThis);
}

void StaminaPackInShop::onStart() {
  priceText->setText(inGems(core::compactHundredths(price)));
  ValueText->setText(core::compactHundredths(value) + " Stamina");
}

void StaminaPackInShop::BuyThis() {
  sell({.goods = {{Goods::stamina, value}}});
  click();
}

void PowerUpPackInShop::describe(engine::Type<PowerUpPackInShop>& type) {
  using P = PowerUpPackInShop;
  type.extends<GemCell>().field("priceText", &P::priceText).field("ValueText", &P::ValueText);
  type.field("value", &P::value).field("id", &P::id).field("isAll", &P::isAll).field("info", &P::info);
  type.method("BuyThis", &P::BuyThis).method("showInfo", &P::showInfo);
}

void PowerUpPackInShop::onLoad() {
  // Checked even when isAll is set, although BuyThis then ignores the id. A bad id stops the load
  // here instead of selling an empty parcel later.
  if (std::ranges::count(powerUps, static_cast<Goods>(id)) == 0) {
    throw std::invalid_argument("the id of a power-up is 3 to 6");
  }
}

void PowerUpPackInShop::onStart() {
  priceText->setText(inGems(core::compactHundredths(price)));
  ValueText->setText(core::compactHundredths(value) + (isAll ? " of each item" : " Item"));
}

void PowerUpPackInShop::BuyThis() {
  Parcel parcel;
  // With isAll the value counts for each kind: a value of 5 gives 5 of all four, 20 items in one
  // parcel, and the price is taken once.
  for (const Goods kind : powerUps) {
    if (isAll || kind == static_cast<Goods>(id)) parcel.goods.push_back({kind, static_cast<float>(value)});
  }
  sell(parcel);
  click();
}

// An index outside 0 to 3 throws, a negative one too, as the cast turns it into a huge number.
void PowerUpPackInShop::showInfo(int index) { info->Init(powerUpInfo.at(static_cast<std::size_t>(index))); }

void WingPackInshop::describe(engine::Type<WingPackInshop>& type) {
  using W = WingPackInshop;
  type.extends<GemCell>().field("t", &W::t).field("indexWing", &W::indexWing).method("Buy", &W::Buy);
}

void WingPackInshop::onStart() { t->setText(inGems(core::numberText(price))); }

void WingPackInshop::Buy() {
  const Parcel wing{.gear = {{equipment::kind::wing, indexWing}}};
  // A full list is told of before a lack of gems.
  if (hasRoomFor(wing)) sell(wing);
}

void InventoryInShop::describe(engine::Type<InventoryInShop>& type) {
  using I = InventoryInShop;
  type.extends<GemCell>().field("tPrice", &I::tPrice).field("t", &I::t).field("info", &I::info);
  type.field("isProductOffer", &I::isProductOffer).method("takeOffer", &I::takeOffer);
  type.method("BuyFirstPack", &I::BuyFirstPack).method("BuySecondPack", &I::BuySecondPack);
  type.method("BuyThirdPack", &I::BuyThirdPack).method("BuyFourPack", &I::BuyFourPack);
  type.method("ShowInfoPack1", &I::ShowInfoPack1).method("ShowInfoPack2", &I::ShowInfoPack2);
  type.method("ShowInfoPack3", &I::ShowInfoPack3).method("ShowInfoPack4", &I::ShowInfoPack4);
}

void InventoryInShop::onStart() {
  tPrice->setText(inGems(core::numberText(price)));
  // The price and the offer's label exclude each other, so exactly one of them is switched on.
  tPrice->object().setActive(!isProductOffer);
  t->object().setActive(isProductOffer);
}

void InventoryInShop::buyPack(std::size_t pack) {
  // The item is drawn before sell makes its checks, because the check for room needs the actual
  // parcel. A refused purchase drops that draw, and the next press draws anew. The price is the
  // cell's own, whichever pack is asked for.
  sell({.gear = {gearPacks[pack].draw(random())}});
  click();
}

void InventoryInShop::explainPack(std::size_t pack) { info->Init(packContents(gearPacks.at(pack))); }

// Neither the price nor the gems matter here; the product's id alone decides what is asked for.
void InventoryInShop::takeOffer(const std::string& product) {
  click();
  ProductGrantControl::Instance->GrantProduct(product);
}

}  // namespace menus
