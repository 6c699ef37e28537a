#pragma once

#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Slider;
class Toggle;
}  // namespace engine

namespace menus {

/// The settings screen: volumes, damage effects and vibration.
class SettingMenu final : public core::Behaviour {
 public:
  static void describe(engine::Type<SettingMenu>& type);

  void OnChangeMusic();
  void OnChangeFX();
  void ChangeEnableEff();
  void ChangeEnableVibra();
  /// Gives the account button its signed-out picture.
  void ChangetoLogin();
  void commingsoon();
  void OpenPolicy();
  void changeImg() {}
  void saveGame() {}

 private:
  void onEnable() override;

  engine::Ref<engine::Slider> Music, Fx;
  engine::Ref<engine::Toggle> Efff, Vibra;
  engine::Ref<engine::Image> bt;             ///< The account button,
  std::vector<const engine::Sprite*> imgBt;  ///< and its pictures.
};

}  // namespace menus
