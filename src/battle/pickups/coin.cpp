/*
 * Tosses a coin and pays its value into the level's gold when it is picked up. Falling, landing
 * and the return to the pool come from Pickup.
 */
#include "battle/pickups/coin.hpp"

#include "battle/battle_manager.hpp"
#include "core/sound_service.hpp"

namespace battle {

REGISTER_COMPONENT(goldControl);

void goldControl::describe(engine::Type<goldControl>& type) { type.extends<Pickup>(); }

void goldControl::Init(float v, engine::Vec3 position) {
  value = std::max(v, 1.f);
  const int sideways = random().range(-3, 3);
  const int upwards = random().range(8, 15);
  launch(position, {sideways, upwards});
}

void goldControl::Des() {
  // A coin already back in its pool must not pay a second time.
  if (!object().activeInScene()) return;
  vanish();
  core::AudioControl::Instance->OpenGoldPickUp();
  GameManager::Instance->goldLevel += value;
  // The text drops the fraction: a coin worth 2.7 adds its value to the total but is announced as
  // 2.
  GameManager::Instance->CreateTextGold(std::trunc(value), object().position());
}

}  // namespace battle
