// What the battle's manager pays: experience, levels and gear.
#include <cmath>
#include <numeric>

#include "battle/battle_manager.hpp"
#include "battle/experience_bar.hpp"
#include "battle/hero/hero.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/pickups/gear_drop.hpp"
#include "battle/results/gear_slot.hpp"
#include "battle/results/level_up_panel.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/analytics.hpp"
#include "core/curves.hpp"
#include "core/game_state.hpp"
#include "core/numbers.hpp"
#include "core/skill_slots.hpp"
#include "core/sound_service.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_rules.hpp"
#include "online/ads/ads.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::GameStatesControl;
using equipment::CreateGearControl;

constexpr int highestDropLevel = 5;

// Null if the scene has no wave manager or the manager has no table. `ChangeExp` then scales by 1,
// and `CreateDo` drops nothing.
const core::BaseRewardedEndGame* rewardTable() {
  return WaveManager::Instance ? WaveManager::Instance->rewaredNormal : nullptr;
}

}  // namespace

float GameManager::CalculatorExp(int level) { return static_cast<float>(core::experienceNeeded(level)); }

void GameManager::ChangeExp(float amount, bool ischeck) {
  // The hero's bonus and the VIP's are added up before they are applied: 10 and 20 count as 30,
  // not as one on top of the other.
  const float percent = PlayerControl::Instance->rtValue.Exp + GameStatesControl::Instance->vipCur->boostExp;
  const auto* table = rewardTable();
  addExperience(menus::boostedExperience(amount, percent, table ? table->scaleExp : 1), ischeck);
}

// Turns away NaN as well as infinity: NaN would end the loop below at once, but it would stay in
// `expLevel` and be saved.
void GameManager::addExperience(float gained, bool ischeck) {
  const PlayerControl& hero = *PlayerControl::Instance;
  // What no level can hold would raise levels without end.
  if (!std::isfinite(gained)) return;
  // `expLevel` shrinks with every level paid for, while `exp` keeps the battle's whole sum.
  expLevel += gained;
  exp += gained;

  // A payment raises every level that it pays for, each with its skill points and its slot, so that what is
  // left never exceeds a level's need: a video's multiple at the end of a battle is worth levels at once.
  bool raised = false;
  // The need is worked out anew after each raise, because `raiseLevel` changes the hero's level.
  // If two levels need 100 and 150, then 270 pays for both and leaves 20. An exact payment raises
  // the level and leaves 0. The loop ends only if every need is above 0.
  for (float need = CalculatorExp(hero.level); expLevel >= need; need = CalculatorExp(hero.level)) {
    expLevel -= need;
    raiseLevel();
    raised = true;
  }
  if (raised) celebrateLevel(ischeck);
  // `raiseLevel` has already set the level and the skill points, so this one flush covers them
  // together with the remainder.
  settings().set(keys::exp, expLevel);
  settings().flush();
  showExperience();
  core::AnalyticsControl::Instance->SetUserProperties("Level_Char", std::to_string(hero.level));
}

// Leaves the subtraction of the cost and the flush to `addExperience`. The level is overwritten
// with the hero's own, but skill points are added to the saved number, which may hold unspent
// ones.
void GameManager::raiseLevel() {
  PlayerControl& hero = *PlayerControl::Instance;
  ++hero.level;
  settings().set(keys::levelnv, hero.level);
  settings().add(keys::skillpoint, core::skillPointsPerLevel);
  core::unlockNextSkillSlot(settings());
}

// One sound, one banner and one panel for a payment, however many levels it raised.
void GameManager::celebrateLevel(bool ischeck) {
  const PlayerControl& hero = *PlayerControl::Instance;
  constexpr float effectHeight = -1.4f, effectNearer = 2;
  const engine::Vec3 place = hero.object().position();
  core::AudioControl::Instance->OnFxSound(core::AudioControl::levelUpSound);
  world().pool("effect").spawn("EffelevelUp", {place.x, effectHeight, place.z - effectNearer});
  CreateTextLevelUp();

  InitUIPlayerControl& display = *InitUIPlayerControl::Instance;
  display._lvText->setText(std::to_string(hero.level));
  // While the battle is being played, the sound, the banner and the new number must do. The panel
  // needs both `ischeck` and a battle that is over.
  if (!ischeck || GameStatesControl::Instance->gameState == core::GameState::playing) return;
  display.lvUp->describeGrowth(hero);
  display.lvUp->ActiveNow();
  LevelUp = true;
}

void GameManager::showExperience() const {
  if (!PlayerControl::Instance || !ExpPlayerControl::Instance) return;
  // `addExperience` leaves less than a full need in `expLevel`, so the share given to the bar
  // stays below 1 after a payment.
  const float need = CalculatorExp(PlayerControl::Instance->level);
  ExpPlayerControl::Instance->change(expLevel / need, core::truncate64(expLevel), core::truncate64(need));
}

void GameManager::CreateDo(engine::Vec3 position) {
  const auto* table = rewardTable();
  if (GameStatesControl::Instance->gameType != core::GameType::campaign || !table) return;
  const std::optional<int> kind = menus::gearKind(table->rewaredType);
  const auto& rows = table->rewaredNormals;
  // Wings are never dropped here, and an empty table would leave nothing to pick from.
  if (!kind || kind == equipment::kind::wing || rows.empty()) return;

  // The rates are weights and need not add up to 1 or 100, since the random point is drawn from
  // their sum. Rates of 1 and 3 give a point between 0 and 4.
  const float total = std::transform_reduce(rows.begin(), rows.end(), 0.f, std::plus{},
                                            [](const core::RewaredNormal& row) { return row.rate; });
  const int model = dropRow(rows, random().range(0.f, total)).id;
  const int level = random().range(0, highestDropLevel + 1);
  const equipment::Gear gear =
      CreateGearControl::Instance->CreateGear(model, *kind, CreateGearControl::anyRarity, level);
  world().pool("item").spawn("do", position).get<GearInGameControl>().Init(position, gear);
}

// A false from `AddGear` is taken to mean a full inventory. The item is then not kept for later.
bool GameManager::receiveGear(const equipment::Gear& gear) {
  if (equipment::AddGearControl::AddGear(gear)) return true;
  menus::showNotice(menus::notice::inventoryFull);
  return false;
}

void GameManager::showVideoGetGear(UIGearEndGame& uiEnd) {
  // `endadsGear` takes no arguments and runs from the video's callback, so the slot has to be
  // remembered here. Another call before then replaces it.
  uiGearRewarded = uiEnd;
  online::AdsControl::Instance->ShowReward(callback([this] { endadsGear(); }));
}

void GameManager::endadsGear() {
  core::AnalyticsControl::Instance->LogEventAds("get_inv_endgame");
  const equipment::Gear gear = randomGearForMap(random());
  // The panel's slot is filled only if the item found room, so it never shows gear that the player
  // didn't get.
  if (receiveGear(gear)) uiGearRewarded->Init(gear, false);
}

}  // namespace battle
