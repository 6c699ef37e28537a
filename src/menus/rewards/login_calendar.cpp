/*
 * Runs the seven-day login on three settings: the number of days claimed, a flag that today's
 * claim is used, and the UTC date on which that flag was last cleared. Opening the panel clears
 * the flag on a new day, and pay() sets it again. Progress depends on claims alone, so a missed
 * day loses nothing.
 */
#include "menus/rewards/login_calendar.hpp"

#include <algorithm>

#include "core/dates.hpp"
#include "engine/animation/animator.hpp"
#include "menus/hub/notice.hpp"
#include "online/ads/ads.hpp"

namespace menus {

REGISTER_COMPONENT(Login7DaysControl);
REGISTER_COMPONENT(LoginButton);

namespace keys = core::keys;
using core::Zone;

void Login7DaysControl::describe(engine::Type<Login7DaysControl>& type) {
  using L = Login7DaysControl;
  type.extends<OnlinePanel>().field("objCollect", &L::objCollect).field("objXoay", &L::objXoay);
  type.field("claims", &L::claims);
  type.method("GetDays1", &L::GetDays1).method("GetDays2", &L::GetDays2).method("GetDays3", &L::GetDays3);
  type.method("GetDays4", &L::GetDays4).method("GetDays5", &L::GetDays5).method("GetDays6", &L::GetDays6);
  type.method("GetDays7", &L::GetDays7).method("claimNext", &L::claimNext);
  type.method("x2Reward", &L::x2Reward).method("Close", &L::Close);
}

int Login7DaysControl::claimedDays() const {
  return std::clamp(settings().get(keys::count7day), 0, loginDays);
}

bool Login7DaysControl::dayHasTurned() const {
  // Once all seven are claimed no day turns any more, which keeps the hub's dot off.
  if (claimedDays() == loginDays) return false;
  const auto last = core::parseDate(settings().get(keys::timelogin7days), Zone::utc);
  return !last || core::isNewDay(*last, wallTime(), Zone::utc);
}

bool Login7DaysControl::canClaim() const {
  return claimedDays() < loginDays && settings().get(keys::get7day) == 0;
}

// The flag is cleared only in onEnable(), so before the panel is opened on a new day it still
// tells of the old claim; dayHasTurned() covers that case.
bool Login7DaysControl::prizeWaits() const { return canClaim() || dayHasTurned(); }

void Login7DaysControl::onEnable() {
  if (dayHasTurned()) {
    settings().set(keys::get7day, 0);
    // With the date stored, reopening the panel on the same day does not clear the flag after a
    // claim.
    settings().set(keys::timelogin7days, core::dateText(wallTime(), Zone::utc));
  }
  showContentIfOnline();
  draw();
}

void Login7DaysControl::draw() {
  const auto claimed = static_cast<std::size_t>(claimedDays());
  for (std::size_t i = 0; i < objCollect.size(); ++i) objCollect[i]->setActive(i < claimed);

  // With 3 claimed and a prize waiting, the highlight is on index 3, the fourth card. Claiming it
  // makes 4, and 4 - 1 keeps the highlight there until the next day. Zero is handled apart because
  // the unsigned subtraction would wrap.
  const std::size_t today = canClaim() || claimed == 0 ? claimed : claimed - 1;
  objXoay->setActive(claimed < objCollect.size());
  objXoay->attachTo(objCollect[today]->parent());
  objXoay->setLocalPosition({0, 0, 0});
  claims->play(canClaim() ? "Open" : "Spent");
}

void Login7DaysControl::claim(int day) {
  if (day == claimedDays() + 1 && canClaim()) return pay(singleClaim);
  if (day > 1) showNotice(notice::comeBackTomorrow);
}

void Login7DaysControl::claimNext() {
  if (!canClaim()) return showNotice(notice::comeBackTomorrow);
  pay(singleClaim);
}

void Login7DaysControl::x2Reward() {
  if (!canClaim()) return showNotice(notice::comeBackTomorrow);
  if (!hasRoomFor(loginPrize(claimedDays() + 1), doubledClaim)) return;
  online::AdsControl::Instance->ShowReward(callback([this] { EndAds(); }));
}

void Login7DaysControl::EndAds() {
  // Asked again after the video, during which the prize may have been claimed singly.
  if (canClaim()) pay(doubledClaim);
}

void Login7DaysControl::pay(int times) {
  // Callers have checked canClaim(), so at most 6 days are claimed and the day stays within 1 to
  // 7. A failed grant returns before anything is recorded.
  const int day = claimedDays() + 1;
  if (!grantAndShow(*this, loginPrize(day), times)) return;
  settings().set(keys::count7day, day);
  settings().set(keys::get7day, 1);
  settings().flush();
  draw();
}

void LoginButton::describe(engine::Type<LoginButton>& type) {
  type.field("calendar", &LoginButton::calendar).field("dot", &LoginButton::dot);
}

}  // namespace menus
