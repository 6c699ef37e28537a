/*
 * Runs the buttons that give gold or gems for a video, and the cell that gives coins without one.
 * A GiftButton moves in a circle: CountDown waits for the stored moment and unlocks the button,
 * WatchVideo plays the video, and reward grants the gift and starts the next countdown.
 * FreeCoinPack has no routine and reads its stored moment at every update instead.
 */
#include "menus/store/gift_buttons.hpp"

#include "core/analytics.hpp"
#include "core/dates.hpp"
#include "core/game_state.hpp"
#include "core/numbers.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "menus/store/shortage.hpp"
#include "online/ads/ads.hpp"

namespace menus {

REGISTER_COMPONENT(FreeGiftControl);
REGISTER_COMPONENT(FreeGemControl);
REGISTER_COMPONENT(FreeCoinPack);

namespace keys = core::keys;

namespace {

constexpr float freeCoinShare = 0.03f;
constexpr int freeCoinMinutes = 30;

}  // namespace

void GiftButton::describe(engine::Type<GiftButton>& type) {
  type.field("T", &GiftButton::T).field("ready", &GiftButton::ready_);
  type.method("WatchVideo", &GiftButton::WatchVideo);
}

void GiftButton::CallCheck() {
  // A countdown may still be running when the button is shown again or rewarded. Without this, two
  // of them would write to the same text.
  stopAllRoutines();
  startRoutine(CountDown());
}

engine::Routine GiftButton::CountDown() {
  canshow = false;
  ready_->setActive(false);
  // The stored moment is read again each second, so a wait that is renewed elsewhere meanwhile is
  // counted too.
  while (secondsUntil(*this, gift_.readyAt) > 0) {
    T->setText(core::giftCountdownText(secondsUntil(*this, gift_.readyAt)));
    co_await engine::seconds(1);
  }
  T->setText(offerText());
  canshow = true;
  ready_->setActive(true);
}

void GiftButton::WatchVideo() {
  click();
  if (!canshow) return pressedTooSoon();
  online::AdsControl::Instance->ShowReward(callback([this] { reward(); }));
}

void GiftButton::reward() {
  gift_.give(*this);
  core::AnalyticsControl::Instance->LogEventAds(gift_.kind == Goods::gold ? "free_gold_menu"
                                                                          : "free_gem_menu");
  // Must follow give, which stores the new wait. Before it, the countdown would find the old
  // moment passed and unlock the button at once.
  CallCheck();
  MenuControl::Instance->ShowNormalItemShop(static_cast<int>(gift_.kind), gift_.amount(*this));
}

std::string FreeGiftControl::offerText() const { return amountText(Goods::gold, goldGift.amount(*this)); }

void FreeGiftControl::pressedTooSoon() { MenuControl::Instance->getToShop->Init(GetoShopMenu::coins); }

std::string FreeGemControl::offerText() const {
  return core::compact(gemGift.amount(*this)) + " " + iconTag(Goods::gems);
}

void FreeGemControl::pressedTooSoon() {
  const MenuControl& hub = *MenuControl::Instance;
  // The popup comes when the shared counter reaches 2, 5, 8 and so on; the other presses lead to
  // the shop.
  if (++core::GameStatesControl::Instance->countGemClick % 3 == 2) {
    world().instantiate("notiGem", hub.Cv2);
  } else {
    hub.getToShop->Init(GetoShopMenu::gems);
  }
}

void FreeCoinPack::describe(engine::Type<FreeCoinPack>& type) {
  type.field("ValueText", &FreeCoinPack::ValueText).field("CollectText", &FreeCoinPack::CollectText);
  type.field("Efff", &FreeCoinPack::Efff).method("ClickMe", &FreeCoinPack::ClickMe);
}

// The exact comparison works because secondsUntil cuts off at 0.
bool FreeCoinPack::checkGet() const { return secondsUntil(*this, keys::coinfreeshop) == 0; }

// A level gold value of 1000 gives 30 coins.
float FreeCoinPack::amount() const { return freeCoinShare * levelGoldValue(*this); }

void FreeCoinPack::onEnable() {
  ValueText->setText(core::compact(amount()) + " Coins");
  // A wait of 0 minutes stores the present moment, so the first coins are ready at once.
  if (settings().get(keys::coinfreeshop).empty()) startWait(*this, keys::coinfreeshop, 0);
  onUpdate();
}

void FreeCoinPack::onUpdate() {
  const double left = secondsUntil(*this, keys::coinfreeshop);
  CollectText->setText(left > 0 ? core::minutesText(left, " : ") : "Collect");
  Efff->setActive(left == 0);
}

void FreeCoinPack::ClickMe() {
  click();
  if (!checkGet()) return;
  if (!hasNetwork()) return showNotice(notice::needsInternet);
  // The wait starts only after both checks, so a press without a network does not use up the
  // coins. From here on checkGet refuses another press.
  startWait(*this, keys::coinfreeshop, freeCoinMinutes);
  grantAndShow(*this, Goods::gold, amount());
}

}  // namespace menus
