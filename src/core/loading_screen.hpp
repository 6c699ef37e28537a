#pragma once

#include "core/behaviour.hpp"
#include "core/scenes.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {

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
};

}  // namespace core
