/*
 * Tells a player who has run short how to get more, by a rewarded video or by the store.
 * `offerMore` finds the popup of the menu or the battle, and `InitGameObj` fills it from the table
 * of shortages and remembers the currency. The video and store buttons later act on that
 * remembered currency. `GetoShopMenu` uses the same table for its tab and the same function for
 * its amount, so the two popups agree.
 */
#include "menus/store/shortage.hpp"

#include "battle/battle_manager.hpp"
#include "battle/hud/battle_display.hpp"
#include "core/analytics.hpp"
#include "core/dates.hpp"
#include "core/game_state.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_start/stamina.hpp"
#include "menus/store/gift_buttons.hpp"
#include "menus/store/store_screen.hpp"
#include "online/ads/ads.hpp"

namespace menus {

REGISTER_COMPONENT(OutOffGoldControl);
REGISTER_COMPONENT(GetoShopMenu);
REGISTER_COMPONENT(notigemControl);

namespace {

constexpr int videoStamina = 10;
// The gold on offer grows with the level gold value, at one and a half times it, while gems and
// stamina show a flat 100.
constexpr float storeGoldMultiple = 1.5f, storeAmount = 100;

/// What the popups say of a currency, and where the store has it.
struct Shortage {
  const char *message, *freeName, *packName;
  int tab;
};

// The rows must stay in the order of `Goods`, that is gold, gems, stamina, because the currency's
// numeric value picks the row.
constexpr std::array shortages{
    Shortage{"Out of Gold, would you to buy some?", "Free Coins", "Epic Coins", store_tab::coins},
    Shortage{"Out of Gem, Would you like some more?", "Free Gems", "Epic Gems", store_tab::gems},
    Shortage{"Out of Stamina, Would you like to check out the store?", "Free Stamina", "Epic Stamina",
             store_tab::stamina},
};
constexpr const char* staminaInHub = "Currently out of Stamina, Would you like to obtain 10 more stamina?";

// A currency beyond the three rows makes `at` throw.
const Shortage& shortageOf(Goods currency) { return shortages.at(static_cast<std::size_t>(currency)); }

std::string storeOfferText(const core::Behaviour& asker, Goods currency) {
  return amountText(currency, currency == Goods::gold ? wholeGold(asker, storeGoldMultiple) : storeAmount);
}

}  // namespace

void offerMore(Goods currency) {
  // `InitGameObj` counts from 1, so gold goes out as 1 and stamina as 3. With neither a menu nor a
  // battle display, nothing opens.
  const int index = static_cast<int>(currency) + 1;
  if (MenuControl::Instance) {
    MenuControl::Instance->outOff->InitGameObj(index);
  } else if (battle::InitUIPlayerControl::Instance) {
    battle::InitUIPlayerControl::Instance->outof->InitGameObj(index);
  }
}

void OutOffGoldControl::describe(engine::Type<OutOffGoldControl>& type) {
  using O = OutOffGoldControl;
  type.field("tContent", &O::tContent).field("tNameFree", &O::tNameFree).field("tNamePack", &O::tNamePack);
  type.field("tRemains", &O::tRemains).field("tValue", &O::tValue).field("btShow", &O::btShow);
  type.field("NameImg", &O::NameImg).field("IconImg1", &O::IconImg1).field("IconImg2", &O::IconImg2);
  type.field("SprName", &O::SprName).field("SprIcon", &O::SprIcon);
  type.method("WatchVideo", &O::WatchVideo).method("BuyNow", &O::BuyNow).method("NotNow", &O::NotNow);
}

void OutOffGoldControl::InitGameObj(int index) {
  // Undoes the count from 1: index 2 becomes row 1, which is both the gems' row and `Goods::gems`.
  // An index of 0 wraps to a huge row, and `at` throws before anything on screen changes.
  const auto row = static_cast<std::size_t>(index - 1);
  const Shortage& shortage = shortages.at(row);
  currency_ = static_cast<Goods>(row);
  object().setActive(true);
  // A countdown from an earlier opening would otherwise go on writing its wait into `tRemains` and
  // would unlock the button at its own time.
  stopAllRoutines();

  tContent->setText(shortage.message);
  tNameFree->setText(shortage.freeName);
  tNamePack->setText(shortage.packName);
  tValue->setText(storeOfferText(*this, currency_));
  NameImg->sprite = SprName[row];
  IconImg1->sprite = IconImg2->sprite = SprIcon[row];

  // Gold and gems share their wait with the free gifts, so a countdown takes charge of the video's
  // label and button. Stamina has no wait and is set up below.
  if (currency_ != Goods::stamina)
    return startRoutine(CountDown(currency_ == Goods::gold ? goldGift : gemGift));
  // Replaces the table's message, but only when the game state is `menu`.
  if (core::GameStatesControl::Instance->gameState == core::GameState::menu) tContent->setText(staminaInHub);
  tRemains->setText(amountText(Goods::stamina, videoStamina));
  // Needed because a gold or gem countdown that was stopped above leaves the button locked.
  btShow->interactable = true;
}

// Locks the video's button until the gift's ready time, checking once a second, then shows the
// amount and unlocks it. If the gift is ready already, the loop is skipped and the button is
// usable at once.
engine::Routine OutOffGoldControl::CountDown(VideoGift gift) {
  btShow->interactable = false;
  while (secondsUntil(*this, gift.readyAt) > 0) {
    tRemains->setText(core::giftCountdownText(secondsUntil(*this, gift.readyAt)));
    co_await engine::seconds(1);
  }
  tRemains->setText(amountText(gift.kind, gift.amount(*this)));
  btShow->interactable = true;
}

void OutOffGoldControl::WatchVideo() {
  using O = OutOffGoldControl;
  constexpr std::array rewards{&O::endAdsGold, &O::endAdsGem, &O::endAdsStamina};
  // The reward is picked before the video starts, so it stays that of the currency on show when
  // the button was pressed. The table follows the order of `Goods`, like the rows above.
  const auto reward = rewards.at(static_cast<std::size_t>(currency_));
  online::AdsControl::Instance->ShowReward(callback([this, reward] { (this->*reward)(); }));
}

void OutOffGoldControl::endAdsGold() {
  NotNow();
  // The gift is given only here, from the video's callback. `FreeGiftControl` offers the same
  // gift, so it is told to check again if it exists.
  goldGift.give(*this);
  core::AnalyticsControl::Instance->LogEventAds("free_gold_popup");
  if (FreeGiftControl::Instance) FreeGiftControl::Instance->CallCheck();
}

void OutOffGoldControl::endAdsGem() {
  NotNow();
  gemGift.give(*this);
  core::AnalyticsControl::Instance->LogEventAds("free_gem_popup");
  if (FreeGemControl::Instance) FreeGemControl::Instance->CallCheck();
}

void OutOffGoldControl::endAdsStamina() {
  NotNow();
  // The same constant fills the label in `InitGameObj`, so what is promised and what is given stay
  // equal.
  StaminaControl::Instance->changeStamina(videoStamina, false);
  core::AnalyticsControl::Instance->LogEventAds("free_stamina_popup");
}

void OutOffGoldControl::BuyNow() {
  NotNow();
  const int tab = shortageOf(currency_).tab;
  // The game state can't tell the menu from a battle: it reads `playing` on the level map.
  if (MenuControl* hub = MenuControl::Instance) {
    // With the store open already, closing all panels would shut it, so just the tab changes.
    if (!hub->storePanel->active()) hub->CloseAllPanel();
    hub->OpenShop(tab, true);
  } else {
    // There is no menu here to open the store in. The tab is left in a static, and that has to
    // happen before `Home` is called.
    MenuControl::openShop = tab;
    if (battle::GameManager::Instance) battle::GameManager::Instance->Home();
  }
}

void GetoShopMenu::describe(engine::Type<GetoShopMenu>& type) {
  using G = GetoShopMenu;
  type.field("titleNam", &G::titleNam).field("content", &G::content).field("Namepack", &G::Namepack);
  type.field("imgValue", &G::imgValue).field("textValue", &G::textValue).field("sprValue", &G::sprValue);
  type.method("Gotoshop", &G::Gotoshop).method("Close", &G::Close);
}

void GetoShopMenu::Init(int _index) {
  index = _index;
  object().setActive(true);
  const std::string word = index == gems ? "gem" : "coin";
  titleNam->setText("Get more " + word + "?");
  content->setText("You can get more " + word + " in Store or wait more time.");
  Namepack->setText(index == gems ? "Mini Gems" : "Mini Coins");
  imgValue->sprite = sprValue.at(static_cast<std::size_t>(index));
  // `coins` and `gems` double as values of `Goods`, so 0 and 1 must keep meaning gold and gems
  // there.
  textValue->setText(storeOfferText(*this, static_cast<Goods>(index)));
}

void GetoShopMenu::Gotoshop() {
  Close();
  // Coins lead to tab 5 and gems to tab 2, as the table of shortages has it.
  MenuControl::Instance->OpenShop(shortageOf(static_cast<Goods>(index)).tab);
}

void notigemControl::describe(engine::Type<notigemControl>& type) {
  type.method("Buy", &notigemControl::Buy).method("destroythis", &notigemControl::destroythis);
}

void notigemControl::onUpdate() {
  if (world().input().pressed(engine::Key::escape)) destroythis();
}

}  // namespace menus
