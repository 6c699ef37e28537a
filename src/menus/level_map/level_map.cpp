/*
 * Runs the level map, where one row of buttons is reused for each world and mode. Changes of world
 * or mode go through ChangeAll, which stores both and redraws the arrows, buttons, picture, star
 * bar and mode buttons together. Opening the map starts from the level in the settings, and the
 * popup's Play and close buttons come back here. The marker is a single object of the hub, so its
 * visibility is worked out again after each redraw.
 */
#include "menus/level_map/level_map.hpp"

#include "core/game_state.hpp"
#include "core/loading_screen.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_map/level_button.hpp"
#include "menus/level_map/mode_notice.hpp"
#include "menus/level_map/star_chests.hpp"
#include "menus/level_map/world_picture.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/level_start/stamina.hpp"
#include "online/ads/ads.hpp"

namespace menus {

REGISTER_COMPONENT(SelectLevelControl);

namespace keys = core::keys;
using core::Mode;

namespace {

constexpr int lastWorld = core::worldsPerMode - 1;
constexpr float shownModeScale = 1.1f, otherModeOpacity = 0.8f;
constexpr int leavingAdUnit = 1;

}  // namespace

void SelectLevelControl::describe(engine::Type<SelectLevelControl>& type) {
  using S = SelectLevelControl;
  type.field("next", &S::next).field("previous", &S::previous).field("bgimg", &S::bgimg);
  type.field("startStarUi", &S::startStarUi).field("popUp", &S::popUp).field("lvControl", &S::lvControl);
  type.field("ListModeObj", &S::ListModeObj)
      .field("modeGlows", &S::modeGlows)
      .field("modeLocks", &S::modeLocks);
  type.method("Next", &S::Next).method("Previous", &S::Previous).method("OpenMode", &S::OpenMode);
  type.method("Play", &S::Play).method("ClosePopUp", &S::ClosePopUp).method("deActive", &S::deActive);
}

void SelectLevelControl::onEnable() {
  // The store may have hidden the map while its popup was open.
  popUp->setActive(false);
  // A stored name that cannot be parsed falls back to level 1 of the mode last shown.
  const core::Level chosen =
      core::parseLevel(settings().get(keys::selectmap)).value_or(core::Level{modemap, 1});
  ChangeAll(chosen.mode, chosen.world());
}

// The index is not clamped here; the arrows and openWorld do that in turnTo. World 1 gives the
// buttons the numbers 11 to 20.
void SelectLevelControl::ChangeAll(Mode mode, int index) {
  modemap = mode;
  indexSlmap = index;
  previous->setActive(index > 0);
  next->setActive(index < lastWorld);

  int number = index * core::levelsPerWorld;
  for (const auto& button : lvControl) {
    button->Init(mode, ++number);
    // Comes after Init, which works out the scale that the marker takes.
    if (button->isChosen()) button->takeMarker();
  }
  // The marker may still hang on a button that now shows another level. With level 12 chosen,
  // turning to world 0 makes its button level 2, and the marker is hidden.
  showLevelMarker(true);
  bgimg->Change(index, false);
  ChangeUiStart(mode, index);
  showModes();
}

void SelectLevelControl::ChangeUiStart(Mode mode, int index) {
  int stars = 0;
  for (int i = 1; i <= core::levelsPerWorld; ++i) {
    const int won = settings().get(keys::countStar(mode, index * core::levelsPerWorld + i));
    // Each stored count is clamped, so a bad value cannot push the sum below zero or past a full
    // bar.
    stars += std::clamp(won, 0, core::starsPerLevel);
  }
  startStarUi->Change(mode, index, stars);
}

// The three lists of objects are indexed by place in core::modes and must be kept in that order.
void SelectLevelControl::showModes() {
  for (std::size_t i = 0; i < core::modes.size(); ++i) {
    const bool shown = core::modes[i] == modemap;
    ListModeObj[i]->setLocalScale(engine::Vec3{shown ? shownModeScale : 1});
    ListModeObj[i]->opacity = shown ? 1 : otherModeOpacity;
    modeGlows[i]->setActive(shown);
    modeLocks[i]->setActive(!isOpen(core::modes[i]));
  }
}

// Clamping makes a step past either end redraw the same world: from world 2, Next asks for 3 and
// gets 2.
void SelectLevelControl::turnTo(int index) {
  click();
  ChangeWorld(std::clamp(index, 0, lastWorld));
}

void SelectLevelControl::openWorld(int index, bool isPlayAnim) {
  turnTo(index);
  // turnTo has already set the picture without animation, so this second call is what lets it
  // play. It uses the clamped world, not the argument.
  bgimg->Change(indexSlmap, isPlayAnim);
}

// Modes up to normal are open from the start; a later one opens once its unlock level is above
// zero.
bool SelectLevelControl::isOpen(Mode mode) const {
  return mode <= Mode::normal || settings().get(keys::unlocklevel(mode)) > 0;
}

// A word that names no mode brings up the upgrade notice, so that button can share this handler.
// For a locked mode the message number is its distance from hard, which is 0 for hard itself; the
// enum and the messages must therefore keep the same order.
void SelectLevelControl::OpenMode(const std::string& word) {
  NotiModeControl& notice = *MenuControl::Instance->notiMode;
  const std::optional<Mode> mode = core::parseMode(word);
  if (!mode) return notice.Init(NotiModeControl::upgradeLimit);
  if (!isOpen(*mode)) return notice.Init(static_cast<int>(*mode) - static_cast<int>(Mode::hard));
  ChangeMode(*mode);
  click();
}

void SelectLevelControl::Play(bool /*isStamima*/) {
  const std::string chosen = settings().get(keys::selectmap);
  // Losses are counted for one level at a time, and choosing another restarts the count. This
  // happens before payment, so it holds even if the payment is refused.
  if (settings().get(keys::lose3times) != chosen) {
    settings().set(keys::countlose, 0);
    settings().set(keys::lose3times, chosen);
  }
  if (!popUp->get<PopUpSlLevelControl>().payForBattle(StaminaControl::levelCost)) return;
  core::LoadingControl::Instance->CallNext();
  click();
}

void SelectLevelControl::ClosePopUp() {
  popUp->get<PopUpSlLevelControl>().Close();
  showLevelMarker(true);
}

void SelectLevelControl::deActive() {
  // Tested before the map is switched off below, so closing a map that is already closed shows no
  // ad.
  if (object().active()) online::AdsControl::Instance->ShowAdUnit(leavingAdUnit);
  click();
  // Undoes the playing state that a click on a level button has set.
  core::GameStatesControl::Instance->gameState = core::GameState::menu;
  object().setActive(false);
}

// Being asked to show is not enough: the marker must hang under a level button, and that button
// must show the chosen level.
void showLevelMarker(bool shown) {
  engine::Object& marker = *MenuControl::Instance->EffXoay;
  const auto* button = marker.findInParents<levelControl>();
  marker.setActive(shown && button && button->isChosen());
}

}  // namespace menus
