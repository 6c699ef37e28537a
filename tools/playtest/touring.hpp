#pragma once

#include "playtest/driver.hpp"

// A new player's way through the two tutorials.
namespace playtest {

/// From an empty save, through the title, into the tutorial battle.
void beginNewGame(Driver& driver);

/// Does what the guide asks until that step of the tutorial battle has run and its line is complete.
void followGuideTo(Driver& driver, int step);

/// Taps where the menu tour's hand points.
void tapPointedAt(Driver& driver);

/// Plays the battle out, and waits for the menu tour to point at the end panel.
void fightUntilPointedAt(Driver& driver);

}  // namespace playtest
