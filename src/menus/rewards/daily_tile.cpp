/*
 * Draws one day of the bonus calendar and pays its reward, once or doubled after a video. Init()
 * must run first, since it stores the day against which claims are compared. Both kinds of claim
 * end in pay(), which grants the parcel, records the day in the settings and has the hub button
 * refresh itself and an open panel.
 */
#include "menus/rewards/daily_tile.hpp"

#include "core/analytics.hpp"
#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/notice.hpp"
#include "menus/rewards/daily_bonus.hpp"
#include "online/ads/ads.hpp"

namespace menus {

REGISTER_COMPONENT(ItemDailyBonusControl);

namespace keys = core::keys;

void ItemDailyBonusControl::describe(engine::Type<ItemDailyBonusControl>& type) {
  using T = ItemDailyBonusControl;
  type.field("TypeItem", &T::TypeItem).field("count", &T::count).field("indexTime", &T::indexTime);
  type.field("TimeText", &T::TimeText).field("CountItem", &T::CountItem);
  type.field("ImgItem", &T::ImgItem).field("itemSpr", &T::itemSpr);
  type.field("khung", &T::khung).field("khungSpr", &T::khungSpr);
  type.field("CollectItem", &T::CollectItem).field("collectedImg", &T::collectedImg);
  type.field("collectedSpr", &T::collectedSpr);
  type.method("CollectedItem", &T::CollectedItem).method("CollectRewarded", &T::CollectRewarded);
}

std::string ItemDailyBonusControl::GetString(float value) { return core::compact(value); }

bool ItemDailyBonusControl::claimed() const { return settings().get(keys::CollectDay(indexTime)) != 0; }

void ItemDailyBonusControl::Init(int TimeCurr) {
  today = TimeCurr;
  const DailyPrize shown = prize();
  TimeText->setText("DAY " + std::to_string(indexTime));
  CountItem->setText(shown.label);
  ImgItem->sprite = picture();
  // A prize without a frame leaves the tile's own frame in place.
  if (shown.frame) khung->sprite = khungSpr.at(*shown.frame);

  // On day 4, tile 3 is covered whether claimed or missed, tile 4 once it is claimed, and tile 5
  // not at all.
  CollectItem->setActive(indexTime < today || (indexTime == today && claimed()));
  collectedImg->sprite = collectedSpr[claimed() ? 1 : 0];
  collectedImg->setNativeSize();
}

void ItemDailyBonusControl::CollectedItem() {
  if (indexTime != today) return showNotice(notice::comeBackTomorrow);
  click();
  pay(singleClaim);
}

void ItemDailyBonusControl::CollectRewarded() {
  // An already claimed day is refused before the video, which could earn nothing. The room is
  // likewise checked for the doubled parcel beforehand.
  if (indexTime != today || claimed()) return showNotice(notice::comeBackTomorrow);
  click();
  if (!hasRoomFor(prize().parcel, doubledClaim)) return;
  online::AdsControl::Instance->ShowReward(callback([this] { EndAds(); }));
}

void ItemDailyBonusControl::EndAds() {
  core::AnalyticsControl::Instance->LogEventAds("x2_daily_bonus");
  pay(doubledClaim);
}

void ItemDailyBonusControl::pay(int times) {
  // The claim is tested again because the day may have been claimed since the video was asked for.
  // The mark is set after a successful grant, so a failed one leaves the day open, and before
  // Check(), which reads it.
  if (!claimed() && grantAndShow(*this, prize().parcel, times)) {
    settings().set(keys::CollectDay(indexTime), 1);
    DailyBonusButton::Instance->Check();
  }
  settings().flush();
}

}  // namespace menus
