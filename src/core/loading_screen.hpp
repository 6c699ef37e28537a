#pragma once

#include "core/behaviour.hpp"
#include "core/scenes.hpp"

namespace engine {
class Blocker;
class Image;
class Text;
}  // namespace engine

namespace core {

/// How the loading screen comes and goes, in seconds that no time scale slows: the slow motion of a won
/// battle must not drag out the way home.
struct LoadingFade {
  static void describe(engine::Type<LoadingFade>& type);

  float in = 0;    ///< Covering the scene that is left.
  float fill = 0;  ///< The shortest time in which the bar fills, from the first frame; at least `in`.
  float out = 0;   ///< Uncovering the new scene.
};

/// How full the bar is after `shown` seconds of a load that has come `progress` of the way: it runs evenly,
/// but never ahead of the load.
float loadingFill(const LoadingFade& fade, float shown, float progress);

/// The loading screen, through which every scene change goes. On its first frame it chooses the run's first
/// scene.
class LoadingControl final : public Behaviour {
 public:
  static inline engine::Ref<LoadingControl> Instance;
  static void describe(engine::Type<LoadingControl>& type);

  /// Changes to the scene named under "nextscenes".
  void CallNext();
  /// Writes "nextscenes", and changes to that scene.
  void goTo(std::string_view scene);
  void OutLoading();

  std::vector<std::string> ListTip;

 private:
  void onCreate() override;
  void onStart() override;
  engine::Routine LoadSceneAsync(std::string sceneName);
  // Hooks for the screen's own clips.
  void ChangeTimeScale(int /*scale*/) {}
  void OnChaneLevel() {}

  engine::Ref<engine::Image> imgFill;  ///< The progress bar.
  engine::Ref<engine::Text> txt;       ///< The tip.
  engine::Ref<engine::Blocker> blocker_;
  LoadingFade fade_;
};

}  // namespace core
