/*
 * Checks and takes payments in gold or gems from the buyer's settings, and plays the sounds and
 * the pose that go with a purchase. The hero and the audio control may be absent, in which case
 * those calls do nothing.
 */
#include "equipment/purchase.hpp"

#include "battle/hero/hero.hpp"
#include "core/sound_service.hpp"
#include "menus/store/shortage.hpp"

namespace equipment {

using core::AudioControl;

// A balance equal to the price is enough.
bool canAfford(const core::Behaviour& buyer, Price price) {
  const auto& balance = price.currency == menus::Goods::gems ? core::keys::gem : core::keys::gold;
  return price.amount <= buyer.settings().get(balance);
}

// Callers must raise their level only on true; on false nothing has been taken.
bool pay(const core::Behaviour& buyer, Price price) {
  if (!canAfford(buyer, price)) {
    menus::offerMore(price.currency);
    return false;
  }
  menus::grant(buyer, price.currency, -price.amount);
  return true;
}

void cheer() {
  if (battle::PlayerControl::Instance) battle::PlayerControl::Instance->ChangePush();
}

void playPurchaseSound() {
  if (AudioControl::Instance) AudioControl::Instance->OnButton(AudioControl::purchaseSound);
}

void playScreenSound(int index) {
  if (AudioControl::Instance) AudioControl::Instance->OnFxSound(index);
}

}  // namespace equipment
