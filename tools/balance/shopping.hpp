#pragma once

#include "core/levels.hpp"

// What the bot does in the menu. It works the screens' buttons directly, so that an offer which has opened by
// itself is neither taken nor in the way.
namespace balance {

/// Opens the chests that the stars of a level's world have earned.
void openChests(core::Level level);

/// Wears the best item of each kind, and sells the others.
void wearTheBest();

struct Receipt {
  int purchases = 0;        ///< Made with gold.
  bool goldHasUse = false;  ///< Something is still on sale for gold.
};

/// Buys levels of stats, skills and worn gear, always the cheapest, until nothing is affordable.
Receipt spendEverything();

}  // namespace balance
