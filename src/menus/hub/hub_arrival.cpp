// The hub's first frame.
#include "core/analytics.hpp"
#include "core/game_state.hpp"
#include "core/skill_slots.hpp"
#include "core/sound_service.hpp"
#include "engine/ui/image.hpp"
#include "equipment/upgrades/character_panel.hpp"
#include "menus/hub/hub.hpp"
#include "menus/tour/menu_tour.hpp"
#include "menus/tower/tower_data.hpp"

namespace menus {

namespace keys = core::keys;

namespace {

constexpr float welcomeGold = 100;
constexpr int tutorialFinished = 2;
constexpr int levelThatAsksForRating = 10, visitsBetweenRatings = 5;

/// Whether the wish was made; it is not any more.
bool take(engine::RunStatic<bool>& wish) { return std::exchange(*wish, false); }

}  // namespace

void MenuControl::onStart() {
  isDrag = false;
  time().scale = 1;
  wincount = 0;
  settings().set(keys::unlockleveleasy, core::levelsPerMode);
  fitCamera();

  setGold(settings().get(keys::gold));
  setGem(settings().get(keys::gem));
  setStamina(settings().get(keys::stamina));
  // A try-out ends here: while it lasts, the hero's stats leave his own weapon out.
  core::GameType& gameType = core::GameStatesControl::Instance->gameType;
  if (gameType == core::GameType::trymode) gameType = core::GameType::campaign;
  CreatePlayer(settings().get(keys::indexbody));
  core::GameStatesControl::Instance->gameState = core::GameState::menu;
  ShowCharMenu();
  twerBt->sprite = sprTower[settings().get(keys::levelnv) >= towerPlayerLevel ? 0 : 1];

  if (settings().get(keys::ftur) == tour::notStarted) {
    welcome();
  } else if (!actOnWish()) {
    makeOffers();
  }

  core::AudioControl::Instance->OpenMusic(core::AudioControl::menuMusic);
  unlockSkills();
  settings().flush();
  CheckEnableButtonSpecialPack();
}

/// The first visit, after the tutorial battle.
void MenuControl::welcome() {
  TutorialMenu::open(*Cv3).Init(true);
  setGold(welcomeGold);
  core::AnalyticsControl::Instance->LogEvent("endtutorial");
  settings().set(keys::ftur, tour::battlePending);
  settings().set(keys::tur, tutorialFinished);
  isFirst = true;
}

/// Opens the first thing that another scene asked for. The other wishes wait for the next visit.
bool MenuControl::actOnWish() {
  if (*indexGeartry != noTryOut) {
    if (CheckEnableButtonSpecialPack()) offerSetPack(indexGeartry);
  } else if (take(openUpgrade)) {
    UpgreadBt(equipment::CharacterTab::statTab);
  } else if (take(openinventory)) {
    InventoryBt(0);
  } else if (take(openskill)) {
    UpgreadBt(equipment::CharacterTab::skillTab);
  } else if (*openShop != noShopTab) {
    OpenShop(std::exchange(*openShop, noShopTab));
  } else if (take(slm)) {
    Campain(0);
  } else {
    return false;
  }
  return true;
}

void MenuControl::makeOffers() {
  if (settings().get(keys::rate) == 0 && settings().get(keys::countrate) < 1 &&
      settings().get(keys::unlocklevelnormal) >= levelThatAsksForRating) {
    Rate();
    settings().set(keys::countrate, visitsBetweenRatings);
    return;
  }
  settings().add(keys::countrate, -1);
  if (settings().get(keys::tur) < tutorialFinished) {
    settings().set(keys::tur, tutorialFinished);
  } else if (!*isFirst) {
    ShowInven();
  }
  isFirst = true;
}

/// The dash, and at most one more skill to a visit.
void MenuControl::unlockSkills() {
  if (settings().get(keys::ulPassiveskill5) == 0) {
    settings().set(keys::ulPassiveskill5, 1);
    settings().set(keys::Passiveskill5, 1);
    core::AnalyticsControl::Instance->SetUserProperties("Level_Dash_Skill", "1");
  }
  // The first skill is the hero's from the start.
  if (const auto* slot = core::unlockNextSkillSlot(settings(), std::span(core::skillSlots).subspan(1))) {
    core::AnalyticsControl::Instance->SetUserProperties(slot->userProperty, "1");
  }
}

}  // namespace menus
