#include "core/loading_screen.hpp"

#include "core/game_state.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace core {

REGISTER_COMPONENT(LoadingControl);

void LoadingFade::describe(engine::Type<LoadingFade>& type) {
  type.field("in", &LoadingFade::in).field("fill", &LoadingFade::fill).field("out", &LoadingFade::out);
}

float loadingFill(const LoadingFade& fade, float shown, float progress) {
  const float timed = fade.fill > 0 ? (shown + engine::Time::tolerance) / fade.fill : 1;
  return std::clamp(std::min(timed, progress), 0.f, 1.f);
}

void LoadingControl::describe(engine::Type<LoadingControl>& type) {
  type.field("imgFill", &LoadingControl::imgFill)
      .field("txt", &LoadingControl::txt)
      .field("ListTip", &LoadingControl::ListTip)
      .field("blocker", &LoadingControl::blocker_)
      .field("fade", &LoadingControl::fade_)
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

// Counts its own frames rather than reading a clock, so that what stands the game still (an ad) stands the
// fade still too.
engine::Routine LoadingControl::LoadSceneAsync(std::string sceneName) {
  constexpr float frame = engine::Time::step;
  // The old scene is swapped only under the full cover, and only once the bar is full.
  world().loadScene(std::move(sceneName), object());
  blocker_->setEnabled(true);
  const float from = object().opacity;  // A change asked for while the last one fades goes on from there.
  for (int frames = 0;; ++frames) {
    const float shown = static_cast<float>(frames) * frame;
    object().opacity = fade_.in > 0 ? std::min(1.f, from + (shown + engine::Time::tolerance) / fade_.in) : 1;
    imgFill->fill = loadingFill(fade_, shown, world().loadProgress());
    if (!world().loading() || (object().opacity >= 1 && imgFill->fill >= 1)) break;
    co_await engine::nextFrame();
  }
  world().releaseLoad();
  // The step of the swap: the new scene's first frame is drawn under the whole screen.
  co_await engine::nextFrame();
  blocker_->setEnabled(false);  // The new scene may be played while it comes into view.
  for (int frames = 1;; ++frames) {
    co_await engine::nextFrame();
    const float left = fade_.out > 0 ? 1 - static_cast<float>(frames) * frame / fade_.out : 0;
    if (left <= engine::Time::tolerance) break;
    object().opacity = left;
  }
  object().opacity = 0;
  object().setActive(false);
}

void LoadingControl::OutLoading() {
  time().scale = 1;
  object().opacity = 0;
  object().setActive(false);
}

}  // namespace core
