/*
 * Shows a picked-up item or the offer of a free one in a loot slot, and starts the offer's video
 * on request. EndPanel::showLoot decides which slot gets what.
 */
#include "battle/results/gear_slot.hpp"

#include "battle/battle_manager.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_cell.hpp"
#include "equipment/gear/gear_generator.hpp"

namespace battle {

REGISTER_COMPONENT(UIGearEndGame);

void UIGearEndGame::describe(engine::Type<UIGearEndGame>& type) {
  type.field("t", &UIGearEndGame::t)
      .field("img", &UIGearEndGame::img)
      .field("spr", &UIGearEndGame::spr)
      .field("offer", &UIGearEndGame::offer_)
      .method("ShowAds", &UIGearEndGame::ShowAds);
}

void UIGearEndGame::Init(const equipment::Gear& g, bool isFree) {
  // Kept for ShowAds, which ignores a press on a slot without the offer.
  isfree = isFree;
  object().setActive(isFree || g);
  offer_->setActive(isFree);
  // The offer comes first: with isFree set, g is not looked at.
  if (isFree) {
    img->showPicture(spr);
    img->showLevel(0);
    t->setText("Free Item");
  } else if (g) {
    img->show(*g);
    t->setText(equipment::CreateGearControl::Instance->nameOf(*g));
  }
}

void UIGearEndGame::ShowAds() {
  if (isfree) GameManager::Instance->showVideoGetGear(*this);
}

}  // namespace battle
