/*
 * Pauses and resumes a battle, leaves it for the menu and stores the options. The game state and
 * the time scale change together here: pausing sets both, and each way out that ends the pause
 * restores time. The sliders and toggles are filled from the settings on opening, and their hooks
 * pass changes on to the sound service or back to the settings.
 */
#include "battle/hud/pause_popup.hpp"

#include "battle/hud/battle_display.hpp"
#include "core/game_state.hpp"
#include "core/loading_screen.hpp"
#include "core/sound_service.hpp"
#include "engine/ui/control.hpp"
#include "online/ads/ads.hpp"

namespace battle {

namespace keys = core::keys;
using core::GameState;
using core::GameStatesControl;

REGISTER_COMPONENT(PausePopUp);

void PausePopUp::describe(engine::Type<PausePopUp>& type) {
  type.field("Music", &PausePopUp::Music)
      .field("Fx", &PausePopUp::Fx)
      .field("Efff", &PausePopUp::Efff)
      .field("Vibra", &PausePopUp::Vibra)
      .method("ActiveObject", &PausePopUp::ActiveObject)
      .method("Resume", &PausePopUp::Resume)
      .method("Home", &PausePopUp::Home)
      .method("HomeNotSlm", &PausePopUp::HomeNotSlm)
      .method("Replay", &PausePopUp::Replay)
      .method("OnChangeMusic", &PausePopUp::OnChangeMusic)
      .method("OnChangeFX", &PausePopUp::OnChangeFX)
      .method("ChangeEnableEff", &PausePopUp::ChangeEnableEff)
      .method("ChangeEnableVibra", &PausePopUp::ChangeEnableVibra);
}

void PausePopUp::ActiveObject() {
  // A reference, so the assignment below changes the shared state itself.
  GameState& state = GameStatesControl::Instance->gameState;
  if (state != GameState::playing) return;
  object().setActive(true);
  state = GameState::pause;
  time().scale = 0;
  Music->setValue(settings().get(keys::volumnMusic));
  Fx->setValue(settings().get(keys::volumnFX));
  // The two switches are stored inverted: 0 means on and 1 means off, as storeOption writes them.
  Efff->setOn(settings().get(keys::enableEff) == 0);
  Vibra->setOn(settings().get(keys::enableVibra) == 0);
}

// Time runs again even if a boss is being introduced; the introduction stops it once more in its
// own late update, as soon as it sees the state `playing`.
void PausePopUp::Resume() {
  time().scale = 1;
  click();
  GameStatesControl::Instance->gameState = GameState::playing;
  object().setActive(false);
  InitUIPlayerControl::Instance->withdrawOffer();
}

void PausePopUp::Home() {
  HomeNotSlm();
  constexpr int pauseAdUnit = 2;
  online::AdsControl::Instance->ShowAdUnit(pauseAdUnit);
}

void PausePopUp::HomeNotSlm() {
  // The popup had set the scale to 0, and leaving without this would carry the standstill into the
  // menu.
  time().scale = 1;
  click();
  GameStatesControl::Instance->gameState = GameState::menu;
  core::LoadingControl::Instance->goTo(core::scenes::menu);
  settings().flush();
}

// Leaves the battle paused and the popup open while the level is offered, so the player can still
// resume, which withdraws the offer.
void PausePopUp::Replay() { InitUIPlayerControl::Instance->RePlay("Pause Screen Action"); }

void PausePopUp::OnChangeMusic() { core::AudioControl::Instance->ChangeVolumnMusic(Music->value()); }
void PausePopUp::OnChangeFX() { core::AudioControl::Instance->ChangeVolumnFX(Fx->value()); }
void PausePopUp::ChangeEnableEff() { storeOption(keys::enableEff, *Efff); }
void PausePopUp::ChangeEnableVibra() { storeOption(keys::enableVibra, *Vibra); }

void PausePopUp::storeOption(keys::IntKey key, const engine::Toggle& toggle) const {
  settings().set(key, toggle.isOn() ? 0 : 1);
  settings().flush();
}

}  // namespace battle
