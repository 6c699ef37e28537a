#pragma once

#include <array>
#include <string>

#include "core/behaviour.hpp"

namespace menus {

class bgUiSlmapControl;
class levelControl;
class StartUiControl;

/// The level map: the ten levels of one world in one mode.
class SelectLevelControl final : public core::Behaviour {
 public:
  static inline engine::Ref<SelectLevelControl> Instance;
  static void describe(engine::Type<SelectLevelControl>& type);

  /// Redraws for a mode and a world (0 to 2).
  void ChangeAll(core::Mode mode, int index);
  void ChangeWorld(int index) { ChangeAll(modemap, index); }
  void ChangeMode(core::Mode mode) { ChangeAll(mode, indexSlmap); }
  /// Sums a world's stars into the star bar.
  void ChangeUiStart(core::Mode mode, int index);

  void Next() { turnTo(indexSlmap + 1); }
  void Previous() { turnTo(indexSlmap - 1); }
  void openWorld(int index, bool isPlayAnim);
  /// A mode's button: opens it, or says what it requires.
  void OpenMode(const std::string& word);
  /// The play button of the level-start popup.
  void Play(bool isStamima);
  void ClosePopUp();
  void deActive();

  engine::Ref<engine::Object> popUp;  ///< The level-start popup.

 private:
  template <class T>
  using PerMode = std::array<engine::Ref<T>, core::modes.size()>;

  void onCreate() override { Instance = this; }
  void onEnable() override;
  void turnTo(int index);
  bool isOpen(core::Mode mode) const;
  void showModes();

  engine::Ref<engine::Object> next, previous;  ///< The world arrows.
  engine::Ref<bgUiSlmapControl> bgimg;
  engine::Ref<StartUiControl> startStarUi;
  PerMode<engine::Object> ListModeObj;
  PerMode<engine::Object> modeGlows, modeLocks;
  std::array<engine::Ref<levelControl>, core::levelsPerWorld> lvControl;

  core::Mode modemap = core::Mode::normal;
  int indexSlmap = 0;  ///< The world.
};

/// Shows or hides the marker on the chosen level. It stays hidden while the map shows other levels.
void showLevelMarker(bool shown);

}  // namespace menus
