#pragma once

#include <array>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menus {

/// One level's medallion on the map.
class levelControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<levelControl>& type);

  /// Redraws, for another mode or level number if one is given.
  void Init();
  void Init(core::Mode mode) { Init(mode, index); }
  void Init(int number) { Init(modeMap, number); }
  void Init(core::Mode mode, int number);
  /// Shows what the level pays, and the medallion that goes with it.
  void ChangeRewared();
  /// Chooses the level and opens the level-start popup.
  void ClickMe();

  bool isChosen() const;
  void takeMarker();

 private:
  template <std::size_t N>
  using Sprites = std::array<const engine::Sprite*, N>;

  core::Level level() const { return {modeMap, index}; }
  bool isLocked() const;
  void setMedallion(const engine::Sprite* sprite, float markerScale);

  engine::Ref<engine::Text> t;
  engine::Ref<engine::Object> star, lockImg;
  engine::Ref<engine::Image> bgImg, rewaredImg;
  engine::Ref<engine::Image> lineImg;  ///< The path that leads here; optional.
  std::array<engine::Ref<engine::Image>, core::starsPerLevel> StarImg;
  Sprites<2> StarSpr{};      ///< Earned and empty.
  Sprites<2> lineSpr{};      ///< Locked and open.
  Sprites<5> bgSprNormal{};  ///< No gear, weapon, helmet, armour, ring.
  Sprites<4> bgSprBoss{};    ///< The elite, then each world's boss.
  Sprites<6> rewardedSpr{};  ///< Gold, experience, weapon, helmet, armour, ring.
  engine::Color lockedTint;

  core::Mode modeMap = core::Mode::normal;
  int index = 1;             ///< The level's number.
  engine::Vec3 scaleEff{1};  ///< The marker's scale on this button.
};

}  // namespace menus
