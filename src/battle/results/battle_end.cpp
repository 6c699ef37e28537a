// The battle display at the end of a battle: what it pays and stores, and where its buttons lead.
#include <fmt/format.h>

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/results/end_panels.hpp"
#include "battle/results/tip.hpp"
#include "battle/waves/map_info.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/analytics.hpp"
#include "core/game_state.hpp"
#include "core/loading_screen.hpp"
#include "core/numbers.hpp"
#include "core/tuning.hpp"
#include "menus/goods.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_rules.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/store/gear_offer.hpp"
#include "menus/tour/menu_tour.hpp"
#include "online/ads/ads.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::AnalyticsControl;
using core::GameStatesControl;
using core::inTower;
using menus::MenuControl;
using platform::Settings;

/// The gold picked up, raised by the passive skill, the gear, and `morePercent`.
float lootedGold(const Settings& settings, float morePercent = 0) {
  const float percent =
      settings.get(keys::Passiveskill1value) + PlayerControl::Instance->rtValue.Gold + morePercent;
  // The percents are added up before they are applied. With 1000 gold picked up, 10 from the skill
  // and 5 from the gear this gives 1150; a VIP's 20, added by paidGold, gives 1350.
  return GameManager::Instance->goldLevel * (1 + percent / 100);
}

/// The panels show the gold without the VIP's share.
float paidGold(const Settings& settings) {
  return lootedGold(settings, GameStatesControl::Instance->vipCur->increaseGold);
}

/// What the battle's experience comes to: `GameManager::ChangeExp` raises it by the worn gear's and the VIP's
/// percent and by the map's scale.
float boostedExperience(float amount) {
  const float percent = PlayerControl::Instance->rtValue.Exp + GameStatesControl::Instance->vipCur->boostExp;
  const core::BaseRewardedEndGame* map =
      WaveManager::Instance ? WaveManager::Instance->rewaredNormal : nullptr;
  // Without a wave manager or its reward table the scale is 1, so the percents alone count.
  return menus::boostedExperience(amount, percent, map ? map->scaleExp : 1);
}

int secondsRun() { return WaveManager::Instance ? WaveManager::Instance->secondsRun() : 0; }

/// "normal_12", for analytics.
std::string mapTag() {
  const WaveInfo* map = WaveInfo::Instace;
  return map ? fmt::format("{}_{}", map->modeMap, map->indexMap) : std::string{};
}

// Winning the map stored last adds one to the count; a win on another map stores that name and
// starts again at 1. The names must be compared before the old one is overwritten.
void countWinInARow(Settings& settings, const std::string& mapName) {
  const bool again = settings.has(keys::LastLevelFB) && settings.get(keys::LastLevelFB) == mapName;
  settings.set(keys::LastLevelFB, mapName);
  settings.set(keys::CountLastLevel, again ? settings.get(keys::CountLastLevel) + 1 : 1);
}

// Merges the stars of this win with the stored ones, so a worse run takes none away. A star has a
// key of its own that holds 1 once earned, and the number of stars is stored beside them for the
// level.
Stars storeStars(Settings& settings, core::Level level) {
  const auto key = [&](std::size_t star) {
    // Stars are counted from 1 in the keys and from 0 in the array.
    return keys::countStarmap(level.mode, level.number, static_cast<int>(star) + 1);
  };
  Stars stars{};
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i] = settings.get(key(i)) == 1;
  stars = starsAfterWin(stars, WaveManager::Instance->timeCountDown, PlayerControl::Instance->DamageTaken);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) settings.set(key(i), 1);
  }
  settings.set(keys::countStar(level.mode, level.number), static_cast<int>(std::ranges::count(stars, true)));
  return stars;
}

// The level to play next is stored on a replay too, while the highest open level moves when
// opensLevel agrees. Winning normal 5 with normal 8 open selects normal 6 and leaves 8 standing;
// winning normal 8 then opens 9. After the last level of all there is no next one, and nothing is
// written.
void advanceCampaign(Settings& settings, core::Level won) {
  const std::optional<core::Level> next = levelAfter(won);
  if (!next) return;
  settings.set(keys::selectmap, core::levelName(*next));
  const keys::IntKey highestOfNext = keys::unlocklevel(next->mode);
  if (!opensLevel(won, *next, settings.get(keys::unlocklevel(won.mode)), settings.get(highestOfNext))) return;
  settings.set(highestOfNext, next->number);
  AnalyticsControl::Instance->SetUserProperties(fmt::format("current{}", core::modeWord(next->mode)),
                                                std::to_string(next->number));
}

// Adds to running totals, so it must be called once per battle, whether won or lost.
void recordPlay(Settings& settings, const engine::Time& time) {
  settings.add(keys::timeplayed, static_cast<float>(time.sinceSceneLoad()));
  settings.add(keys::enemykilled, static_cast<float>(GameManager::Instance->countEDie));
}

/// The level-up panel must be closed before the player leaves.
bool mayLeave() { return !GameManager::Instance->LevelUp; }

}  // namespace

float InitUIPlayerControl::CalculatorExp(int level) { return GameManager::CalculatorExp(level); }

// Shows and pays a win. The campaign branch stores stars, gold and progress; a tower floor skips
// it, and its rewards are paid by winUiControl::ActiveStar instead. The settings written on the
// way are flushed together near the end.
void InitUIPlayerControl::WinCall() {
  veilBattle();
  GameStatesControl::Instance->gameState = core::GameState::win;
  GameManager& battle = *GameManager::Instance;
  const PlayerControl& hero = *PlayerControl::Instance;
  const WaveInfo& map = *WaveInfo::Instace;

  // These stand in the tower, where the second and third star are met while their damage figure
  // has not gone below zero. A campaign level replaces them with the merged stars from storeStars.
  Stars stars{true, hero.DamageTaken >= 0, hero.DamageTaken2 >= 0};
  int goldBonus = 0;
  if (const std::optional<core::Level> level = map.level(); level && !inTower()) {
    countWinInARow(settings(), map.mapName);
    stars = storeStars(settings(), *level);
    goldBonus = core::levelGoldBonus(level->number);
    // The loot is raised by the percents; the level's bonus is added flat on top.
    menus::grant(*this, menus::Goods::gold, paidGold(settings()) + static_cast<float>(goldBonus));
    advanceCampaign(settings(), *level);
  }
  // The panel gets the gold without the VIP's share, and the experience as it stands before
  // ChangeExp adds the level's bonus below.
  win->Init(stars, core::truncate64(battle.exp), core::truncate64(lootedGold(settings())), secondsRun());
  const auto expBonus = static_cast<float>(core::levelExperienceBonus(map.indexMap));
  win->showLevelBonus(goldBonus, core::truncate64(core::roundEven(boostedExperience(expBonus))));
  // ChangeExp raises the bonus itself, so it is handed the bare figure, and the boosted one goes
  // to the panel for display. Passing the boosted figure here would raise it twice.
  battle.ChangeExp(expBonus, true);
  recordPlay(settings(), time());
  if (settings().get(keys::ftur) == menus::tour::battlePending)
    menus::TutorialMenu::open(object()).Init(false);
  // A guide opened just above makes offerMissingPiece stand back. A tip is considered when no
  // offer was made, so a win brings one or the other.
  if (!offerMissingPiece()) maybeShowTip();
  settings().flush();

  const AnalyticsControl& analytics = *AnalyticsControl::Instance;
  analytics.SetUserProperties("LastLevel", settings().get(keys::LastLevelFB));
  analytics.SetUserProperties("CountLastLevel", std::to_string(settings().get(keys::CountLastLevel)));
  analytics.LogEvent("Win" + mapTag());
}

// Pays a defeat: the loot with the VIP's share, but no level bonus, stars or progress. In the
// tower no gold is paid.
void InitUIPlayerControl::LoseCall() {
  veilBattle();
  lose->Init(core::truncate64(GameManager::Instance->exp), core::truncate64(lootedGold(settings())),
             secondsRun());
  // A defeat restarts the count of wins towards the next tip.
  MenuControl::wincount = 0;
  if (!inTower()) menus::grant(*this, menus::Goods::gold, paidGold(settings()));
  recordPlay(settings(), time());
  // The stored flag keeps this guide to the first defeat.
  if (settings().get(keys::firstlose) == 0) {
    settings().set(keys::firstlose, 1);
    menus::TutorialMenu::open(object()).Init();
  }
  offerMissingPiece();
  settings().flush();
  AnalyticsControl::Instance->LogEvent("Lose_" + mapTag());
}

// Both ends of a battle begin here: the shade comes up, the parts in putAway_ are hidden, and the
// display's own routines stop so that none runs on behind the end panel.
void InitUIPlayerControl::veilBattle() {
  Black->setActive(true);
  for (const auto& part : putAway_) part->setActive(false);
  stopAllRoutines();
  online::AdsControl::Instance->ShowAdUnit(0);
}

// Offers the gear piece that CheckDo names, if its set is on sale, and tells whether it did.
// countDownGear is held by reference: a nonzero value blocks the offer, and making one sets it to
// 1, so no more follow until it is back at 0.
bool InitUIPlayerControl::offerMissingPiece() {
  int& offered = GameStatesControl::Instance->countDownGear;
  const std::optional<MissingPiece> piece = PlayerControl::Instance->CheckDo();
  if (offered != 0 || !piece || !isSetOnSale(piece->set)) return false;
  if (menus::TutorialMenu::Instance) return false;  // The guide has the screen; the offer waits a battle.
  world()
      .instantiate("SaleIventoryGameplay", &object())
      .get<menus::SaleInventoryIngame>()
      .Init(piece->kind, piece->set);
  offered = 1;
  return true;
}

// The count goes back to 0 when a tip is shown. From the fifth win on, a draw that yields nothing
// leaves the count standing, so the next win draws again.
void InitUIPlayerControl::maybeShowTip() {
  constexpr int winsBetweenTips = 5;
  if (++*MenuControl::wincount < winsBetweenTips) return;

  Habits habits{.dashes = PlayerControl::Instance->countDash, .level = settings().get(keys::levelnv)};
  for (const auto& stat : {keys::attacks, keys::shields, keys::healths, keys::critdamage}) {
    // This is the sum over four stats; drawTip divides it by four to compare the average with the
    // level.
    habits.upgrades += settings().get(stat);
  }
  const std::optional<Tip> tip = drawTip(habits, random());
  if (!tip) return;
  world().instantiate("noti", &object()).get<notiEndgame>().Init(static_cast<int>(*tip));
  MenuControl::wincount = 0;
}

void InitUIPlayerControl::Home(const std::string& /*screenOn*/) {
  // LevelUpControl::deActive clears the flag that mayLeave reads, so the buttons guarded by it
  // answer once the level-up panel is closed.
  if (!mayLeave()) return;
  MenuControl::slm = false;
  GameStatesControl::Instance->gameState = core::GameState::menu;
  core::LoadingControl::Instance->goTo(core::scenes::menu);
}

void InitUIPlayerControl::RePlay(const std::string& /*screenOn*/) { offerBattle(0); }

// Offers the battle after this one. In the tower a missing floor gives a notice, and after the
// final hellgate level the player goes home, since there is no next level to put into the popup.
void InitUIPlayerControl::Next() {
  constexpr core::Level lastOfAll{core::Mode::hellgate, core::levelsPerMode};
  if (inTower()) {
    // Above the last floor that has a map there is nothing to offer: say so now, not after a fight button.
    if (!hasFloorAbove(settings().get(keys::selecttower)))
      return menus::showNotice(menus::notice::towerInDevelopment);
  } else if (WaveInfo::Instace->level() == lastOfAll) {
    return Home();
  }
  offerBattle(1);
}

// Fills the popup with the battle 0 or 1 steps ahead; nothing starts yet. From normal 7, step 0
// offers 7 again and step 1 offers 8. isreplay remembers which it was, and Fight reads it to
// choose between RePlay and Next.
void InitUIPlayerControl::offerBattle(int step) {
  if (inTower()) {
    popUpnext->activeObj(settings().get(keys::selecttower) + step, "tower");
  } else if (const WaveInfo* map = WaveInfo::Instace) {
    popUpnext->activeObj(map->indexMap + step, map->modeMap);
  }
  isreplay = step == 0;
}

void InitUIPlayerControl::Fight() {
  if (!mayLeave()) return;
  if (isreplay) {
    GameManager::Instance->RePlay(*popUpnext);
  } else {
    GameManager::Instance->Next(*popUpnext);
  }
}

void InitUIPlayerControl::Upgrade() {
  if (mayLeave()) GameManager::Instance->Upgrade();
}

void InitUIPlayerControl::Skill() {
  if (mayLeave()) GameManager::Instance->Skill();
}

void InitUIPlayerControl::Inventory() {
  if (mayLeave()) GameManager::Instance->Inventory();
}

}  // namespace battle
