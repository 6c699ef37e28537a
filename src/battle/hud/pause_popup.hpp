#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace battle {

/// The pause popup, with the options and the ways out of a battle.
class PausePopUp final : public core::Behaviour {
 public:
  static void describe(engine::Type<PausePopUp>& type);

  /// Pauses the battle, if it is being played.
  void ActiveObject();
  void Resume();
  void Home();
  /// Home without an ad.
  void HomeNotSlm();
  void Replay();

  void OnChangeMusic();
  void OnChangeFX();
  void ChangeEnableEff();
  void ChangeEnableVibra();

 private:
  void storeOption(core::keys::IntKey key, const engine::Toggle& toggle) const;

  engine::Ref<engine::Slider> Music, Fx;
  engine::Ref<engine::Toggle> Efff, Vibra;  ///< The damage overlay, and vibration.
};

}  // namespace battle
