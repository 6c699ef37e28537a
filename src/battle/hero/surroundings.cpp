/*
 * Connects the hero to the game state, the physics, the camera and the battle display. The display
 * calls look up their singleton each time and skip the work when it is null, so callers need no
 * check of their own. gameState and heroIsFree do need GameStatesControl to exist.
 */
#include "battle/hero/surroundings.hpp"

#include "battle/battle_camera.hpp"
#include "battle/hero/combo_counter.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/hud/cooldown.hpp"
#include "battle/hud/health_bar.hpp"
#include "battle/results/end_banner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"

namespace battle {

using core::GameState;

GameState gameState() { return core::GameStatesControl::Instance->gameState; }

bool heroIsFree() { return gameState() == GameState::playing || gameState() == GameState::menu; }

engine::Vec3 groundUnder(const engine::Object& object) {
  constexpr float reach = 20;
  engine::World& world = object.world();
  const engine::Vec3 from = object.position();
  // Only the ground layer counts. From a height of 3 over ground at 1 the result has y 1; with
  // ground 25 below, out of reach, y stays as it was.
  const auto hit = world.physics().rayCast(from, {0, -1}, reach, world.content().layers().mask({"ground"}));
  return {from.x, hit ? hit->point.y : from.y, from.z};
}

void shakeCamera() {
  constexpr float seconds = 0.3f;
  if (CameraControl::Instance) CameraControl::Instance->Shake(seconds);
}

namespace display {
namespace {

InitUIPlayerControl* hud() { return InitUIPlayerControl::Instance; }

}  // namespace

bool exists() { return hud() != nullptr; }

void showHealth(float left, float full) {
  // The bar gets the exact share but whole numbers: 99.9 of 250 reads 99. As `full` divides, it
  // has to be set before the first call.
  if (hpPlayerControl* bar = hpPlayerControl::Instance)
    bar->change(left / full, std::trunc(left), std::trunc(full));
}

void showHurt(bool withEffects) {
  if (hud()) hud()->mauAnimator->play(withEffects ? "mau" : "mauidle");
}

void showCooldown(int overlay, float seconds) {
  // Overlays 0 to 2 belong to the skills and dashOverlay follows; `at` throws for an index outside
  // the list.
  if (hud()) hud()->GraySkill.at(overlay)->CallActive(seconds);
}

void showAutoPlaySwitch() {
  if (hud()) hud()->AutoPlayBt->setActive(true);
}

void showBanner(int index) {
  if (hud()) hud()->textAnim->init(index);
}

void countHits(int hits) {
  if (hud()) hud()->hitTextControl->Hit(hits);
}

void reportWin() {
  if (hud()) hud()->WinCall();
}

void reportDefeat() {
  if (hud()) hud()->LoseCall();
}

}  // namespace display
}  // namespace battle
