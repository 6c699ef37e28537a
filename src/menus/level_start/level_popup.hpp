#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/behaviour.hpp"
#include "core/tuning.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menus {

/// One slot of the level-start popup's preview of drops.
class rewaredSelectMapUI final : public core::Behaviour {
 public:
  static void describe(engine::Type<rewaredSelectMapUI>& type);

  /// Shows the slot, with model `idItem` of the gear kind `typeItem`.
  void Init(bool isInventory, int typeItem, int idItem, const std::string& detalItem);
  /// Hides it.
  void Init() { object().setActive(false); }

 private:
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> txt;
};

/// The level-start popup: missions, pay, drops and power-ups. Its play button is bound by the screen that
/// holds it, which starts the battle through `payForBattle`.
///
/// The power-ups armed here stay on the popup until a battle is paid for: only then are they handed to
/// `PowerUpControl`, for that battle's hero. Every hiding of the popup disarms it, so a popup left any other
/// way hands on nothing.
class PopUpSlLevelControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<PopUpSlLevelControl>& type);

  /// Opens on a level (from 1) of a mode, or on a floor (from 0) when the mode is "tower".
  void activeObj(int index, const std::string& mode);
  /// Takes `cost` stamina for the level or floor that the popup is open on and, in that same step, hands the
  /// power-ups armed here to its battle. With too little stamina it offers more, hands on nothing and is
  /// false.
  bool payForBattle(int cost);
  /// Disarms all power-ups.
  void CanClePopUp();
  void Close();

  void OnPOwerAttack() { toggle(0); }
  void OnPOwerDefense() { toggle(1); }
  void OnPOwerHealths() { toggle(2); }
  void OnPOwerAutoplay() { toggle(3); }
  void ResetItem1() { disarm(0); }
  void ResetItem2() { disarm(1); }
  void ResetItem3() { disarm(2); }
  void ResetItem4() { disarm(3); }
  void ClickPowerUpButton() {}

 private:
  static constexpr std::size_t powerUpCount = 4;
  template <class T>
  using PerStar = std::array<engine::Ref<T>, core::starsPerLevel>;
  template <class T>
  using PerPowerUp = std::array<engine::Ref<T>, powerUpCount>;

  void onDisable() override { CanClePopUp(); }
  void showLevel(core::Level level);
  void showFloor(int floor);
  void showStar(std::size_t star, bool earned);
  void showDrops(const core::BaseRewardedEndGame& table);
  void toggle(std::size_t slot);
  void disarm(std::size_t slot);
  void setArmed(std::size_t slot, bool armed);

  engine::Ref<engine::Text> txtLevel, goldreward, expreward;
  PerStar<engine::Object> starMission;
  PerStar<engine::Text> textMission;
  PerPowerUp<engine::Object> textItemPowerUp, ImgEff;  ///< The mark and the glow of an armed power-up.
  PerPowerUp<engine::Text> textCountItem;
  engine::Ref<engine::Image> imageFight;
  std::array<const engine::Sprite*, 2> sprFight{};  ///< For a level and for a floor.
  engine::Ref<engine::Text> cost;                   ///< The stamina, on the play button.
  engine::Ref<engine::Object> noDrops;              ///< Stands in for an empty preview.
  std::vector<engine::Ref<rewaredSelectMapUI>> rewardedMap;

  std::array<bool, powerUpCount> armed_{};  ///< In slot order: attack, defence, health, auto-play.
};

}  // namespace menus
