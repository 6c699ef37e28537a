/*
 * Sets up the offer of one gear piece, passes its purchase on and shows what was received. Init
 * must run before Buy, since it picks the product that Buy hands to ProductGrantControl.
 * showInventory is separate from both and shows whatever piece it is given.
 */
#include "menus/store/gear_offer.hpp"

#include <fmt/format.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/hub/reward_cell.hpp"
#include "menus/store/products.hpp"

namespace menus {

REGISTER_COMPONENT(SaleInventoryIngame);

using equipment::CreateGearControl;

namespace {

constexpr std::array<const char*, kindsOnSale> kindWords{"weapon", "Helmet", "Armor"};
constexpr std::array<const char*, setsOnSale> setWords{"Blue", "Yellow", "Red"};

}  // namespace

void SaleInventoryIngame::describe(engine::Type<SaleInventoryIngame>& type) {
  using S = SaleInventoryIngame;
  type.field("imgDo", &S::imgDo).field("tms", &S::tms);
  type.field("rewardedObj", &S::rewardedObj).field("itemrewarded", &S::itemrewarded);
  type.method("Buy", &S::Buy).method("Destroythis", &S::Destroythis);
}

void SaleInventoryIngame::Init(int Typegear, int indexGear) {
  // Both numbers index the word tables unchecked further down, so they are tested first. Kind 1 of
  // set 1 asks for "Yellow Helmet for Yellow set", with the icon of model 1 * modelsPerSet.
  if (Typegear < 0 || Typegear >= kindsOnSale || indexGear < 0 || indexGear >= setsOnSale) return;
  imgDo->sprite = CreateGearControl::Instance->iconOf(Typegear, indexGear * equipment::modelsPerSet);
  tms->setText(fmt::format("Do you want get {0} {1} for {0} set", setWords[indexGear], kindWords[Typegear]));
  idProduct = pieceProduct(Typegear, indexGear);
}

void SaleInventoryIngame::Buy() { ProductGrantControl::Instance->GrantProduct(idProduct); }

void SaleInventoryIngame::showInventory(const equipment::GearBase& g, float count) {
  rewardedObj->setActive(true);
  if (g.TypeGear == equipment::kind::wing) return;
  const CreateGearControl& catalogue = *CreateGearControl::Instance;
  // Leaves just the first cell on. Cells are told apart by address, so the loop must go by
  // reference.
  for (const auto& cell : itemrewarded) cell->object().setActive(&cell == &itemrewarded.front());
  itemrewarded.front()->Init(catalogue.iconOf(g), catalogue.nameOf(g), count);
}

}  // namespace menus
