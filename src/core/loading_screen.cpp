#include "core/loading_screen.hpp"

#include "core/game_state.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace core {

REGISTER_COMPONENT(LoadingControl);

void LoadingControl::describe(engine::Type<LoadingControl>& type) {
  type.field("imgFill", &LoadingControl::imgFill)
      .field("txt", &LoadingControl::txt)
      .field("ListTip", &LoadingControl::ListTip)
      .method("OutLoading", &LoadingControl::OutLoading)
      .method("ChangeTimeScale", &LoadingControl::ChangeTimeScale)
      .method("OnChaneLevel", &LoadingControl::OnChaneLevel);
}

void LoadingControl::onCreate() {
  if (Instance) Instance->object().destroy();  // The one from before a restart.
  Instance = this;
  object().keepAcrossScenes();
}

void LoadingControl::onStart() {
  const bool isNew = settings().get(keys::tur) == 0 && settings().get(keys::levelnv) <= 1;
  GameStatesControl::Instance->gameType = isNew ? GameType::tutorial : GameType::campaign;
  if (isNew) settings().set(keys::tur, 1);
  goTo(isNew ? scenes::tutorial : scenes::menu);
}

void LoadingControl::goTo(std::string_view scene) {
  settings().set(keys::nextscenes, scene);
  CallNext();
}

void LoadingControl::CallNext() {
  object().setActive(true);
  imgFill->fill = 0;
  txt->setText("TIP: " + world().cosmeticRandom().pick(ListTip));
  stopAllRoutines();
  startRoutine(LoadSceneAsync(settings().get(keys::nextscenes)));
}

engine::Routine LoadingControl::LoadSceneAsync(std::string sceneName) {
  world().loadScene(std::move(sceneName));
  while (world().loading()) {
    imgFill->fill = world().loadProgress();
    co_await engine::nextFrame();
  }
  imgFill->fill = 1;
  // The full bar is drawn once, over the new scene's first frame.
  co_await engine::nextFrame();
  object().setActive(false);
}

void LoadingControl::OutLoading() {
  time().scale = 1;
  object().setActive(false);
}

}  // namespace core
