/*
 * Runs the prize wheel: spins are counted in the settings, one is given free on a new local day,
 * and more come from videos. spin() takes one and pushes the physics body; onUpdate() then follows
 * the wheel until it has slowed down, and pays the slot under the pointer. In spite of its name,
 * isStop is true while the wheel turns.
 */
#include "menus/rewards/wheel.hpp"

#include <algorithm>
#include <cmath>

#include "core/analytics.hpp"
#include "core/dates.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/goods.hpp"
#include "menus/hub/notice.hpp"
#include "online/ads/ads.hpp"

namespace menus {

REGISTER_COMPONENT(itemSpin);
REGISTER_COMPONENT(SpinControl);
REGISTER_COMPONENT(SpinBt);

namespace keys = core::keys;
using core::Zone;

namespace {

constexpr float fullTurn = 360;
/// In degrees a second.
constexpr int slowestPush = 400, beyondFastestPush = 650;
// Below this speed the wheel counts as stopped.
constexpr float restingSpeed = 1;

/// By `idItem`.
constexpr std::array prizeKinds{Goods::gems,    Goods::stamina, Goods::attack,
                                Goods::defence, Goods::health,  Goods::autoPlay};

// A missing or unreadable date means that the free spin waits.
bool freeSpinWaits(const core::Behaviour& asker) {
  const auto last = core::parseDate(asker.settings().get(keys::timefreespin), Zone::local);
  return !last ||
         core::calendarTime(*last, Zone::local).day != core::calendarTime(asker.wallTime(), Zone::local).day;
}

}  // namespace

// Takes angles from 0 to 360, with the pointer at 0, and needs at least one. The nearest slot is
// either the smallest angle or the largest, measured across the full turn: of 10, 100 and 355 the
// last wins, being 5 away against 10.
std::size_t slotUnderPointer(std::span<const float> angles) {
  const auto justPast = std::ranges::min_element(angles), justShort = std::ranges::max_element(angles);
  return static_cast<std::size_t>((fullTurn - *justShort < *justPast ? justShort : justPast) -
                                  angles.begin());
}

void itemSpin::describe(engine::Type<itemSpin>& type) {
  type.field("img", &itemSpin::img).field("t", &itemSpin::t).field("spn", &itemSpin::spn);
  type.field("idItem", &itemSpin::idItem).field("count", &itemSpin::count);
}

// An idItem outside 0 to 5 marks a slot that has a picture but no amount, and pays nothing.
bool itemSpin::isPrize() const { return idItem >= 0 && idItem < std::ssize(prizeKinds); }

void itemSpin::onStart() {
  img->sprite = spn->Itemspr.at(static_cast<std::size_t>(idItem));
  if (isPrize()) t->setText("+" + std::to_string(count));
}

void itemSpin::HitMe() {
  if (isPrize()) grantAndShow(*this, prizeKinds[static_cast<std::size_t>(idItem)], static_cast<float>(count));
}

void SpinControl::describe(engine::Type<SpinControl>& type) {
  using S = SpinControl;
  type.extends<OnlinePanel>().field("rb2d", &S::rb2d).field("item", &S::item).field("Itemspr", &S::Itemspr);
  type.field("pointer", &S::pointer).field("lights", &S::lights);
  type.field("txtSpin", &S::txtSpin).field("t", &S::t).field("a", &S::a);
  type.method("spin", &S::spin).method("close", &S::close).method("ShowAds", &S::ShowAds);
}

int SpinControl::CountSpin() const { return settings().get(keys::countspin); }

void SpinControl::setCountSpin(int spins) {
  settings().set(keys::countspin, spins);
  txtSpin->setText(std::to_string(spins));
}

void SpinControl::Init() {
  Instance = this;
  object().setActive(true);
  // Writes the stored number back unchanged to fill the label.
  setCountSpin(CountSpin());
  // A countdown left from an earlier day would be below zero and make onUpdate() pay a spin on top
  // of the one given here.
  restartCountdown();
  if (freeSpinWaits(*this)) giveFreeSpin();
  showContentIfOnline();
}

void SpinControl::close() {
  // A turning wheel keeps the panel open, because onUpdate() has yet to pay the result.
  if (!isStop) object().setActive(false);
}

void SpinControl::spin() {
  click();
  if (isStop) return;
  if (CountSpin() <= 0) return showNotice(notice::noSpins);
  // The spin is paid for before the push, and isStop blocks another until the prize is out.
  setCountSpin(CountSpin() - 1);
  rb2d->angularVelocity = static_cast<float>(random().range(slowestPush, beyondFastestPush));
  isStop = true;
  lights->play("Turning");
}

void SpinControl::onUpdate() {
  if (isStop) followWheel();

  // By the wall clock: counted in frames it could reach midnight early, and then pay for it twice.
  const auto left = [this] { return count - core::secondsBetween(countedAt, wallTime()); };
  // Midnight has passed with the panel open. The restart sets the countdown to the next one;
  // without it each further update would give a spin.
  if (left() < 0) {
    giveFreeSpin();
    restartCountdown();
  }
  t->setText(a + core::countdownText(left()));
}

void SpinControl::followWheel() {
  const std::size_t slot = pointedSlot();
  // Ticks once whenever another slot comes under the pointer.
  if (std::exchange(lastSlot, slot) != slot) pointer->play("Tick");
  if (std::abs(rb2d->angularVelocity) >= restingSpeed) return;
  // Halts the wheel completely, so that it cannot creep on from the slot that is paid.
  rb2d->angularVelocity = 0;
  GetResult();
  isStop = false;
  lights->play("Won");
}

std::size_t SpinControl::pointedSlot() const {
  std::vector<float> angles;
  for (const auto& slot : item) {
    // fmod keeps the sign, so -30 becomes 330, while 725 becomes 5.
    const float angle = std::fmod(slot->object().rotation().z, fullTurn);
    angles.push_back(angle < 0 ? angle + fullTurn : angle);
  }
  return slotUnderPointer(angles);
}

void SpinControl::GetResult() { item[pointedSlot()]->HitMe(); }

void SpinControl::giveFreeSpin() {
  setCountSpin(CountSpin() + 1);
  // The date marks today's free spin as given, for the panel and the hub's dot alike.
  settings().set(keys::timefreespin, core::dateText(wallTime(), Zone::local));
}

void SpinControl::restartCountdown() {
  countedAt = wallTime();
  // Uses the same clock reading as countedAt, since onUpdate() measures the one from the other.
  count = core::secondsToNextDay(countedAt, Zone::local);
}

void SpinControl::ShowAds() {
  online::AdsControl::Instance->ShowReward(callback([this] { endAds(); }));
}

void SpinControl::endAds() {
  receive(1);
  core::AnalyticsControl::Instance->LogEventAds("get_spin");
}

void SpinControl::receive(int spins) {
  grantAndShow(*this, Goods::spins, static_cast<float>(spins));
  // Refreshes the label from the setting after the grant.
  setCountSpin(CountSpin());
}

void SpinBt::describe(engine::Type<SpinBt>& type) {
  type.field("redDot", &SpinBt::redDot).method("Clock", &SpinBt::Clock);
}

void SpinBt::onStart() { redDot->setActive(freeSpinWaits(*this)); }

}  // namespace menus
