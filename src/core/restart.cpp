#include "core/restart.hpp"

#include "core/game_state.hpp"
#include "core/loading_screen.hpp"
#include "core/sound_service.hpp"
#include "menus/hub/hub.hpp"

namespace core {

void restartAtTitle(platform::Settings& settings) {
  menus::MenuControl::slm = false;
  settings.set(keys::nextscenes, scenes::title);
  settings.flush();
  LoadingControl::Instance->CallNext();
  AudioControl::Instance->OnButton(AudioControl::clickSound);
  GameStatesControl::Instance->object().destroy();

  // The menu goes at once too. Under the loading screen it would miss the game state, and could write what it
  // remembers over the new settings.
  LoadingControl::Instance->world().clearScene();
}

}  // namespace core
