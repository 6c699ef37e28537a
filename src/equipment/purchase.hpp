#pragma once

#include "core/behaviour.hpp"
#include "menus/goods.hpp"

// What the equipment screen and the character panel share when something is bought.
namespace equipment {

/// An amount of gold or gems.
struct Price {
  menus::Goods currency = menus::Goods::gold;
  float amount = 0;

  bool operator==(const Price&) const = default;
};

bool canAfford(const core::Behaviour& buyer, Price price);
/// Takes the price, if the player has it. If not, he is offered more.
bool pay(const core::Behaviour& buyer, Price price);
/// The hero in the menu strikes his victory pose.
void cheer();

void playPurchaseSound();
/// One of the screen sounds of `AudioControl`.
void playScreenSound(int index);

}  // namespace equipment
