#pragma once

#include "balance/records.hpp"
#include "playtest/driver.hpp"

namespace balance {

/// Enters a map, with the game's own auto-play at the controls or with nobody.
void enterMap(playtest::Driver& driver, const Map& map, bool autoPlay = true);

/// Watches the battle that has just been entered until its end panel has paid.
Battle watchBattle(playtest::Driver& driver);

}  // namespace balance
