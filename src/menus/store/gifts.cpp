/*
 * Works out and grants the free gifts, and keeps their waits in the settings. A wait is stored as
 * the moment it ends, not as time left, so it runs on while nothing counts it down.
 */
#include "menus/store/gifts.hpp"

#include "core/come_back_reminders.hpp"
#include "core/dates.hpp"
#include "core/numbers.hpp"

namespace menus {

namespace {

constexpr float giftGoldShare = 0.25f, giftGems = 20;

}  // namespace

float VideoGift::amount(const core::Behaviour& asker) const {
  return kind == Goods::gold ? wholeGold(asker, giftGoldShare) : giftGems;
}

void VideoGift::give(const core::Behaviour& giver) const {
  grant(giver, kind, amount(giver));
  startWait(giver, readyAt, minutes);
  core::NotificationControl::CallNotiOpenBox(giver.world(), minutes);
  // Last, so that the new wait is flushed along with the gift.
  giver.settings().flush();
}

double secondsUntil(const core::Behaviour& asker, const core::keys::StringKey& moment) {
  // Read in UTC, as startWait writes it. Text that is no date counts as no wait.
  const auto stored = core::parseDate(asker.settings().get(moment), core::Zone::utc);
  return stored ? std::max(0.0, core::secondsBetween(asker.wallTime(), *stored)) : 0;
}

void startWait(const core::Behaviour& asker, const core::keys::StringKey& moment, int minutes) {
  asker.settings().set(moment,
                       core::dateText(asker.wallTime() + std::chrono::minutes{minutes}, core::Zone::utc));
}

float wholeGold(const core::Behaviour& asker, float multiple) {
  return core::roundEven(multiple * levelGoldValue(asker));
}

// The kind's number picks the sprite, so the sprites must follow the order of Goods.
std::string iconTag(Goods kind) { return "<sprite=" + std::to_string(static_cast<int>(kind)) + ">"; }

std::string amountText(Goods kind, float amount) { return core::compact(amount) + iconTag(kind); }

}  // namespace menus
