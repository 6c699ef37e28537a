// The ways out of a battle.
#include "battle/battle_manager.hpp"
#include "battle/results/result_rules.hpp"
#include "battle/waves/map_info.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/game_state.hpp"
#include "core/loading_screen.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_rules.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/level_start/stamina.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::inTower;
using menus::MenuControl;
using menus::StaminaControl;

// The price depends on the mode alone, so a replay costs as much as the next level or floor.
int battleCost() { return inTower() ? StaminaControl::floorCost : StaminaControl::levelCost; }

}  // namespace

void GameManager::Home() {
  // The flag is static and so outlives this scene. The other exits to a particular menu page work
  // in the same way.
  MenuControl::slm = true;
  HomeNotSL();
}

void GameManager::Upgrade() {
  MenuControl::openUpgrade = true;
  HomeNotSL();
}

void GameManager::Skill() {
  MenuControl::openskill = true;
  HomeNotSL();
}

void GameManager::Inventory() {
  MenuControl::openinventory = true;
  HomeNotSL();
}

void GameManager::HomeNotSL() {
  core::LoadingControl::Instance->goTo(core::scenes::menu);
  click();
}

void GameManager::RePlay(menus::PopUpSlLevelControl& offer) {
  // A refused payment leaves the selection and the scene as they are.
  if (!offer.payForBattle(battleCost())) return;
  if (!inTower()) WaveManager::Instance->ResetSelectMap();
  startBattle();
}

void GameManager::Next(menus::PopUpSlLevelControl& offer) {
  // Checked before the payment, so that nobody pays for a floor that doesn't exist.
  if (inTower() && !hasFloorAbove(settings().get(keys::selecttower))) {
    return menus::showNotice(menus::notice::towerInDevelopment);
  }
  if (!offer.payForBattle(battleCost())) return;
  if (inTower()) {
    settings().add(keys::selecttower, 1);
  } else if (const std::optional<core::Level> finished = WaveInfo::Instace->level()) {
    // Counts on from the level that was played, not from the saved selection. Both settings are
    // derived from the same `next`, so that the map's name and its scene agree. If the map gives
    // no level, they stay unchanged.
    const core::Level next = menus::wrapped({finished->mode, finished->number + 1});
    settings().set(keys::selectmap, core::levelName(next));
    settings().set(keys::nextscenes, core::sceneName(next));
  }
  startBattle();
}

void GameManager::startBattle() const {
  core::LoadingControl::Instance->CallNext();
  click();
}

}  // namespace battle
