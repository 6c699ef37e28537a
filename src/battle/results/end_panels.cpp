/*
 * Fills the panels at the end of a battle and lets videos multiply what they show. The earnings
 * themselves are paid elsewhere, so a video pays the extra alone. Init passes the figures to
 * EndPanel::open, which also draws the multiplier; a rewarded video leads to multiplyGold or
 * multiplyExp, which raise the stored total and have the derived panel show it. The defeat panel
 * writes its totals at once, while the win panel counts up frame by frame after ActiveStar, which
 * also pays the tower's rewards.
 */
#include "battle/results/end_panels.hpp"

#include <fmt/format.h>

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/hud/display_texts.hpp"
#include "battle/results/gear_slot.hpp"
#include "battle/results/level_up_panel.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/analytics.hpp"
#include "core/game_state.hpp"
#include "core/numbers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/goods.hpp"
#include "menus/tower/tower_data.hpp"
#include "online/ads/ads.hpp"

namespace battle {
namespace {

std::string compact(std::int64_t amount) { return core::compact(static_cast<double>(amount)); }

}  // namespace

// What both panels share -----------------------------------------------------------------------------------

REGISTER_COMPONENT(EndPanel);

void EndPanel::describe(engine::Type<EndPanel>& type) {
  type.field("t", &EndPanel::t)
      .field("doG", &EndPanel::doG)
      .field("rewardGold", &EndPanel::rewardGold)
      .field("rewardExp", &EndPanel::rewardExp)
      .field("btx2gold", &EndPanel::btx2gold)
      .field("btx2exp", &EndPanel::btx2exp)
      .field("spr", &EndPanel::spr)
      .field("multiplierLabels", &EndPanel::multiplierLabels_)
      .method("showAdGold", &EndPanel::showAdGold)
      .method("showAdExp", &EndPanel::showAdExp);
}

// The Init of either panel must come through here first, since the exp and gold stored here are
// what the videos multiply.
void EndPanel::open(std::int64_t expEarned, std::int64_t goldEarned, int seconds) {
  object().setActive(true);
  exp = expEarned;
  gold = goldEarned;
  write(timeLine, clockText(seconds));  // "02:05", as the battle clock shows it, not "2:5"

  // A stored level above oldLevel means that the hero grew in this battle. ActiveThis opens the
  // level-up panel with a delay, so this one is seen first.
  if (const PlayerControl& hero = *PlayerControl::Instance;
      settings().get(core::keys::levelnv) > hero.oldLevel) {
    LevelUpControl& levelUp = *InitUIPlayerControl::Instance->lvUp;
    levelUp.describeGrowth(hero);
    levelUp.ActiveThis();
  }
  showLoot();
  drawMultiplier();
}

void EndPanel::write(std::size_t line, std::string_view text) const {
  if (t[line]) t[line]->setText(text);
}

void EndPanel::showLoot() const {
  const std::vector<equipment::Gear>& loot = GameManager::Instance->gbase;
  // The slot right after the last item becomes the free offer. With two items and five slots,
  // slots 0 and 1 show items, slot 2 the offer, and 3 and 4 are hidden. When the items fill the
  // slots, there is no offer.
  for (std::size_t i = 0; i < doG.size(); ++i)
    doG[i]->Init(i < loot.size() ? loot[i] : nullptr, i == loot.size());
}

void EndPanel::drawMultiplier() {
  constexpr int lowest = 2, highest = 4;
  // The upper bound of range is exclusive, hence the + 1: the draw is 2, 3 or 4. Without a network
  // there is no draw and the figure is 4.
  const int multiplier = hasNetwork() ? random().range(lowest, highest + 1) : highest;
  scaleGold = scaleExp = multiplier;
  for (const auto& face : {btx2gold, btx2exp}) {
    // The faces start at x2, so x3 takes spr[1]. A face may be absent, as the gold one is in the
    // tower.
    if (face) face->sprite = spr.at(multiplier - lowest);
  }
  for (const auto& label : multiplierLabels_) label->setText(fmt::format("x{}", multiplier));
}

// The gold is multiplied in the callback and not on the press, so nothing is paid until the ad
// service reports the reward.
void EndPanel::showAdGold() {
  online::AdsControl::Instance->ShowReward(callback([this] { multiplyGold(); }));
}

void EndPanel::showAdExp() {
  online::AdsControl::Instance->ShowReward(callback([this] { multiplyExp(); }));
}

// Grants the part that the battle has not paid. With 500 gold shown and x3 this grants 1000, and
// the total becomes 1500. The grant must be worked out before gold is scaled, and the button is
// hidden so that a second video cannot multiply the new total.
void EndPanel::multiplyGold() {
  menus::grant(*this, menus::Goods::gold, static_cast<float>(gold * (scaleGold - 1)));
  settings().flush();
  gold *= scaleGold;
  rewardGold->setActive(false);
  core::AnalyticsControl::Instance->LogEventAds(fmt::format("gold_{}", outcome()));
  showMoreGold();
}

void EndPanel::multiplyExp() {
  // What the battle earned had its bonuses as it was paid: the video multiplies that figure, as the panel
  // shows it, and raises it by nothing more.
  GameManager::Instance->addExperience(static_cast<float>(exp * (scaleExp - 1)), true);
  // The payment above needs the old total, so the scaling follows it: 200 at x4 adds 600 and then
  // shows 800.
  exp *= scaleExp;
  rewardExp->setActive(false);
  core::AnalyticsControl::Instance->LogEventAds(fmt::format("exp_{}", outcome()));
  showMoreExp();
}

// The win panel --------------------------------------------------------------------------------------------

REGISTER_COMPONENT(winUiControl);

void winUiControl::describe(engine::Type<winUiControl>& type) {
  type.extends<EndPanel>()
      .field("Star", &winUiControl::Star)
      .field("mission", &winUiControl::mission)
      .field("expAnim", &winUiControl::expAnim)
      .field("goldAnim", &winUiControl::goldAnim)
      .field("rewaredEndGame", &winUiControl::rewaredEndGame)
      .field("rewardText", &winUiControl::rewardText)
      .field("rewardSpr", &winUiControl::rewardSpr)
      .method("ActiveStar", &winUiControl::ActiveStar)
      .method("ChangeIsChange", &winUiControl::ChangeIsChange);
}

// Sets the lines back to zero and leaves the counting off until ActiveStar has run. ActiveStar and
// payFloor read complMiss, so Init has to come before them.
void winUiControl::Init(const Stars& completemission, std::int64_t expEarned, std::int64_t goldEarned,
                        int time) {
  open(expEarned, goldEarned, time);
  complMiss = completemission;
  write(expLine, "0000");
  write(goldLine, "0000");
  curGold = curExp = 0;
  isChangeGold = isChangeExp = false;
}

void winUiControl::ActiveStar() {
  constexpr float countingDelay = 0.3f;
  invoke("ChangeIsChange", countingDelay);
  for (std::size_t i = 0; i < complMiss.size(); ++i) {
    if (!complMiss[i]) continue;
    Star[i]->setActive(true);
    mission[i]->play("MissionComplete");
  }
  if (core::inTower()) payFloor();
}

// Pays the stars of a tower floor that are met now and were not collected before, then saves.
// collected is a reference into the tower's data, so marking a star here is what keeps a later
// climb from paying it again.
void winUiControl::payFloor() {
  menus::ListItemTower& tower = menus::TowerBase::Instance->listItemTower;
  const int floor = settings().get(core::keys::selecttower);
  auto& collected = tower.itemTowers.at(floor).star;
  for (std::size_t i = 0; i < complMiss.size(); ++i) {
    const menus::RewaredTower& reward = WaveManager::Instance->rewaredTowers->rewaredTowers[i];
    // A wing that finds no room stays on its star, for another climb.
    const bool paid = complMiss[i] && collected[i] == 0 && pay(reward);
    // The icon stands for what is paid now; a star collected on an earlier climb shows none.
    rewaredEndGame[i]->object().setActive(paid);
    if (!paid) continue;
    collected[i] = 1;
    rewaredEndGame[i]->sprite = rewardSpr[reward.isWing() ? 1 : 0];
    rewardText[i]->setText(std::to_string(reward.count));
  }
  // Winning the furthest floor moves the mark up: with indexTower 7, floor 7 makes it 8, while a
  // repeat of floor 3 leaves it at 7.
  if (floor == tower.indexTower) tower.indexTower = floor + 1;
  menus::TowerBase::Instance->SaveDatatower();
  settings().flush();
}

// Gems are granted without a condition. A wing depends on receiveGear, whose answer tells payFloor
// whether the star may be marked.
bool winUiControl::pay(const menus::RewaredTower& reward) const {
  using equipment::CreateGearControl;
  if (reward.isWing()) {
    return GameManager::Instance->receiveGear(
        CreateGearControl::Instance->CreateGear(0, equipment::kind::wing, CreateGearControl::rareRoll, 0));
  }
  menus::grant(*this, menus::Goods::gems, static_cast<float>(reward.count));
  return true;
}

void winUiControl::ChangeIsChange() {
  showMoreGold();
  showMoreExp();
}

void winUiControl::showMoreGold() {
  isChangeGold = true;
  // ChangeIsChange comes through here in the tower as well, where there is no gold to animate.
  if (goldAnim) goldAnim->play("run");
}

void winUiControl::showMoreExp() {
  isChangeExp = true;
  expAnim->play("run");
}

// The bonus is kept apart from the totals and serves the text in brackets, so a video does not
// multiply it.
void winUiControl::showLevelBonus(std::int64_t gold, std::int64_t experience) {
  goldBonus_ = gold;
  expBonus_ = experience;
}

void winUiControl::onUpdate() {
  // The flag drops once the total is reached. After a video showMoreGold raises it again, and the
  // counting goes on from where curGold stands, not from zero.
  if (isChangeGold) isChangeGold = countUp(goldLine, curGold, gold, goldBonus_);
  if (isChangeExp) isChangeExp = countUp(expLine, curExp, exp, expBonus_);
}

// Covers half of the remaining way per call. From 0 to 1000 it writes 500, 750, 875 and so on; on
// the eleventh call less than 1 is missing, and the exact total is written with the bonus. A total
// of 0 arrives on the first call.
bool winUiControl::countUp(std::size_t line, double& shown, std::int64_t total,
                           std::int64_t levelBonus) const {
  const double missing = static_cast<double>(total) - shown;
  shown += missing / 2;
  // Halving alone need never arrive.
  const bool arrived = missing < 1;
  write(line, arrived ? fmt::format("{}  (+{})", compact(total), compact(levelBonus)) : core::compact(shown));
  return !arrived;
}

// The defeat panel -----------------------------------------------------------------------------------------

REGISTER_COMPONENT(LoseUiControl);

void LoseUiControl::Init(std::int64_t expEarned, std::int64_t goldEarned, int time) {
  open(expEarned, goldEarned, time);
  write(expLine, compact(exp));
  write(goldLine, compact(gold));
}

// The total is already multiplied when this is called, so writing the line again is enough.
void LoseUiControl::showMoreGold() { write(goldLine, compact(gold)); }
void LoseUiControl::showMoreExp() { write(expLine, std::to_string(exp)); }

}  // namespace battle
