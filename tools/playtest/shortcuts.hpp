#pragma once

#include "core/game_state.hpp"
#include "playtest/driver.hpp"

// Ways past the start of the game, for journeys and pictures that are about something later.
namespace playtest {

/// Writes the save of a named player who has finished both tutorials. Set more keys after it, before the
/// first step.
void prepareReturningPlayer(Driver& driver);

/// Taps through the title scene into the menu. On an empty save it prepares a returning player first. The
/// special offer, which would open by itself, is left out.
void enterMenu(Driver& driver);

/// From the title scene or any later one straight into a battle scene, past the level map and the stamina.
void enterBattle(Driver& driver, std::string_view scene, core::GameType type);
void enterLevel(Driver& driver, core::Level level);
/// `floor` counts from 0.
void enterTower(Driver& driver, int floor);

}  // namespace playtest
