#include "core/game_state.hpp"
#include "engine/animation/animator.hpp"

namespace battle {

/// A boss's introduction. Time stands still while its clip plays, which calls `des` at its end.
class UIBossnimator final : public core::Behaviour {
 public:
  static void describe(engine::Type<UIBossnimator>& type) { type.method("des", &UIBossnimator::des); }

  void des() {
    // Behind the pause popup, time waits for the player.
    if (core::GameStatesControl::Instance->gameState != core::GameState::pause) time().scale = 1;
    object().destroy();
    setEnabled(false);
  }

 private:
  // Neither the end of a pause nor that of another boss's introduction may start time under this one. Under
  // the pause popup it waits unseen, and goes on where it was.
  void onLateUpdate() override {
    const core::GameState state = core::GameStatesControl::Instance->gameState;
    if (state == core::GameState::playing) time().scale = 0;
    const bool paused = state == core::GameState::pause;
    object().opacity = paused ? 0 : 1;
    if (engine::Animator* clip = object().find<engine::Animator>()) clip->speed = paused ? 0 : 1;
  }
};
REGISTER_COMPONENT(UIBossnimator);

}  // namespace battle
