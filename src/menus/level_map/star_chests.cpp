/*
 * Pays out the star chests of a world. StartUiControl passes the star count to its chests, and
 * each works out whether it is out of reach, ready or already claimed. A click on a ready chest
 * stores the claim, pays the prize and opens the OpenChestControl panel, which can then pay more
 * through an ad. The panel's own Collect pays nothing, as the prize has been granted by then.
 */
#include "menus/level_map/star_chests.hpp"

#include <fmt/core.h>

#include "core/analytics.hpp"
#include "core/numbers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/goods.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_map/level_map.hpp"
#include "menus/level_rules.hpp"
#include "online/ads/ads.hpp"

namespace menus {

REGISTER_COMPONENT(OpenChestControl);
REGISTER_COMPONENT(BoxStartControl);
REGISTER_COMPONENT(StartUiControl);

namespace {

void pay(const core::Behaviour& chest, ChestPrize prize) {
  grant(chest, Goods::gold, prize.gold);
  grant(chest, Goods::gems, prize.gems);
  // One flush after both grants also writes what the caller has set before, such as the claim.
  chest.settings().flush();
}

}  // namespace

void OpenChestControl::describe(engine::Type<OpenChestControl>& type) {
  using O = OpenChestControl;
  type.field("t", &O::t).field("animator", &O::animator).field("AnimText", &O::AnimText);
  type.method("Collect", &O::Collect).method("ShowRewarded", &O::ShowRewarded);
}

// Here spr is the chest's star threshold, not a sprite: the animator at the same place in
// chestThresholds is shown and the rest are hidden. The amounts are kept because EndAds needs them
// later.
void OpenChestControl::Init(int spr, float txx, float gemvalue) {
  object().setActive(true);
  for (std::size_t i = 0; i < animator.size(); ++i) {
    const bool opened = core::chestThresholds[i] == spr;
    animator[i]->object().setActive(opened);
    if (opened) animator[i]->play("intro");
  }
  coin = txx;
  gem = gemvalue;
  t[0]->setText(core::compact(coin));
  t[1]->setText(core::compact(gem));
  for (const auto& text : AnimText) text->play("textcoinChest");
  showLevelMarker(false);
}

void OpenChestControl::Collect() {
  object().setActive(false);
  showLevelMarker(true);
}

void OpenChestControl::ShowRewarded() {
  online::AdsControl::Instance->ShowReward(callback([this] { EndAds(); }));
}

// The plain prize was paid when the chest was clicked, so twice the amount makes three times in
// total: 100 gold, then 200 more, gives 300.
void OpenChestControl::EndAds() {
  Collect();
  pay(*this, {2 * coin, 2 * gem});
  core::AnalyticsControl::Instance->LogEventAds("x3_chest_slm");
}

void BoxStartControl::describe(engine::Type<BoxStartControl>& type) {
  using B = BoxStartControl;
  type.field("animator", &B::animator).field("img", &B::img).field("spr", &B::spr).field("index", &B::index);
  type.field("openChest", &B::openChest).method("OnClickMe", &B::OnClickMe);
}

void BoxStartControl::ChangeMap(core::Mode shownMode, int indexm, int countStart) {
  // The mode and world are kept for the click, which works out the prize from them.
  mode = shownMode;
  indexmap = indexm;
  const bool reached = countStart >= index;
  // A claim counts only while the stars reach the threshold; below it the chest is drawn closed
  // and cannot be clicked.
  const bool opened = reached && settings().get(claimed()) != 0;
  show(opened, reached && !opened);
}

void BoxStartControl::OnClickMe() {
  if (!isClick) return;
  // Clears isClick before anything is paid, so a second click returns at the test above.
  show(true, false);
  // The claim and the prize are stored together, so that a crash cannot keep one without the other.
  settings().set(claimed(), 1);
  const ChestPrize prize = chestPrize(*MenuControl::Instance->baseGame[0], mode, indexmap, index);
  pay(*this, prize);
  openChest->Init(index, prize.gold, prize.gems);
}

// Only a ready chest runs its clip and takes clicks. The sprites are closed, then open, and the
// size is read from the one just set.
void BoxStartControl::show(bool opened, bool ready) {
  isClick = ready;
  animator->play(ready ? "BoxRun" : "BoxIdle");
  img->sprite = spr[opened];
  img->setNativeSize();
}

void StartUiControl::describe(engine::Type<StartUiControl>& type) {
  type.field("bar", &StartUiControl::bar).field("t", &StartUiControl::t);
  type.field("boxStar", &StartUiControl::boxStar);
}

void StartUiControl::Change(core::Mode mode, int indexm, int count) {
  constexpr int all = core::levelsPerWorld * core::starsPerLevel;
  // Without the cast this would be an integer division, and the bar would stay empty until the
  // last star was won.
  bar->fill = static_cast<float>(count) / all;
  t->setText(fmt::format("{}/{}", count, all));
  for (const auto& chest : boxStar) chest->ChangeMap(mode, indexm, count);
}

}  // namespace menus
