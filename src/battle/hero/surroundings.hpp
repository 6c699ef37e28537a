#pragma once

#include "core/game_state.hpp"

// What the hero asks of the scene around him. He also stands in the menu, where there is neither a battle
// display nor a battle camera: what needs them then does nothing.
namespace battle {

core::GameState gameState();
/// In a running battle or in the menu: where the hero obeys.
bool heroIsFree();
/// The point of the ground below an object; its own position if there is none.
engine::Vec3 groundUnder(const engine::Object& object);
/// The shake of a heavy blow.
void shakeCamera();

namespace display {

/// The banner of a win.
inline constexpr int cleared = 0;
/// The cooldown overlay after those of the three skills.
inline constexpr int dashOverlay = 3;

bool exists();
void showHealth(float left, float full);
void showHurt(bool withEffects);
void showCooldown(int overlay, float seconds);
void showAutoPlaySwitch();
void showBanner(int index);
void countHits(int hits);
void reportWin();
void reportDefeat();

}  // namespace display
}  // namespace battle
