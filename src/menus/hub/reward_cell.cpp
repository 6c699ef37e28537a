/*
 * Fills one cell of the reward popup with a picture, a name and a shortened amount, all handed in
 * by the caller.
 */
#include "menus/hub/reward_cell.hpp"

#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace menus {

REGISTER_COMPONENT(itemRewardShop);

void itemRewardShop::describe(engine::Type<itemRewardShop>& type) {
  type.field("img", &itemRewardShop::img).field("nameItem", &itemRewardShop::nameItem);
  type.field("countText", &itemRewardShop::countText);
}

std::string itemRewardShop::GetString(float value) { return core::compactHundredths(value); }

// The amount is a float and goes through GetString, so large counts take the same short form as
// fractions.
void itemRewardShop::Init(const engine::Sprite* spr, std::string_view name, float count) {
  img->sprite = spr;
  nameItem->setText(name);
  countText->setText(GetString(count));
}

}  // namespace menus
