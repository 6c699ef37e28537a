/*
 * Holds a slot for each kind of ad and refills the full-screen ones as they close. A rewarded
 * video passes through three steps: its reward sets `amountReward`, its closing sets `haveReward`,
 * and the next update runs the payout. Loads of banners and interstitials stop once ads are
 * removed, while rewarded videos go on. `InitializeAds` has to come first, as it settles the
 * personalisation that each request carries.
 */
#include "online/ads/ad_manager.hpp"

#include "core/numbers.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/text.hpp"
#include "platform/configuration.hpp"

namespace online {
namespace {

namespace log = engine::log;
using platform::Ad;
using platform::Configuration;

constexpr float toastSeconds = 3;
constexpr double freeCoinSeconds = 15;

}  // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::describe(engine::Type<AdManager>& type) {
  type.field("loading", &AdManager::loading_)
      .field("popup", &AdManager::popup_)
      .field("popupText", &AdManager::popupText_)
      .method("HideToast", &AdManager::HideToast)
      .method("RetryLoadAds", [](AdManager&) {})
      .method("TimeOutIgnoreEvent", [](AdManager&) {});
}

void AdManager::onCreate() {
  if (Instance) return;
  Instance = this;
  object().keepAcrossScenes();
  isRemoveAds = settings().get(core::keys::RemoveAds) == 1;
}

void AdManager::onUpdate() {
  if (isShowingBanner && adsAreRemoved()) HideBanner();
  // The payout is taken out of its member before it runs, so it can pay only once and may itself
  // register the next one.
  if (std::exchange(haveReward, false) && actRewardSuccess) std::exchange(actRewardSuccess, nullptr)();
}

// One key was read at creation and the other is read on each call, so setting the second takes
// effect during the run.
bool AdManager::adsAreRemoved() const { return isRemoveAds || settings().get(core::keys::remove_ads) == 1; }

void AdManager::InitializeAds(bool withoutPersonalization) {
  if (std::exchange(isInitializeAds, true)) return;
  nonPersonalized = withoutPersonalization;
  const auto loadAll = [this] {
    LoadBannerAd();
    LoadInterstitialAd();
    LoadRewardedAd();
  };
  service<platform::AdNetwork>().start(service<Configuration>().adsAppId, callback(loadAll));
}

platform::AdRequest AdManager::CreateAdRequest() const {
  platform::AdRequest request;
  if (nonPersonalized) request.extras["npa"] = "1";
  return request;
}

void AdManager::load(Slot& slot, const std::string& unitId, std::function<void(Ad&)> listen) {
  // One load at a time for a slot: a second call returns here until the first is answered, with an
  // ad or an error.
  if (std::exchange(slot.loading, true)) return;
  slot.ad.reset();
  // The slot is captured by reference, so it must be a member of the manager and not a temporary.
  const auto take = [&slot, listen = std::move(listen)](std::unique_ptr<Ad> ad, const std::string& error) {
    slot.loading = false;
    // After a failure the slot stays empty and free to load, until a Load method is called again.
    if (!ad) return log::warning("An ad did not load: {}", error);
    slot.ad = std::move(ad);
    slot.ad->onFailedToShow = [](const std::string& why) { log::warning("An ad did not show: {}", why); };
    listen(*slot.ad);
  };
  service<platform::AdNetwork>().load(slot.kind, unitId, CreateAdRequest(), callback(take));
}

void AdManager::LoadRewardedAd() {
  load(rewarded_, service<Configuration>().rewardedAdId, [this](Ad& ad) {
    ad.onReward = callback([this](double amount) { amountReward = core::truncate(amount); });
    ad.onClosed = callback([this] {
      // Decided before the reload below, which destroys the ad that has just closed. A video
      // closed early leaves the amount at 0 and pays nothing.
      haveReward = actRewardSuccess && amountReward > 0;
      LoadRewardedAd();
    });
  });
}

void AdManager::ShowRewardedAd() {
  if (!HasRewardVideoAds()) return log::info("No rewarded video is ready");
  // Clears what an earlier video granted, or skipping this one would still pay.
  amountReward = 0;
  rewarded_.ad->show();
}

void AdManager::LoadInterstitialAd() {
  if (adsAreRemoved()) return;
  load(interstitial_, service<Configuration>().interstitialAdId,
       [this](Ad& ad) { ad.onClosed = callback([this] { LoadInterstitialAd(); }); });
}

void AdManager::ShowInterstitialAd() {
  if (adsAreRemoved()) return;
  if (!interstitial_.ad || !interstitial_.ad->canShow()) return log::warning("No interstitial is ready");
  interstitial_.ad->show();
}

void AdManager::LoadBannerAd() {
  if (adsAreRemoved()) return;
  load(banner_, service<Configuration>().bannerAdId,
       [this](Ad& ad) { isShowingBanner ? ad.show() : ad.hide(); });
}

void AdManager::ShowBanner() {
  if (adsAreRemoved() || !banner_.ad) return;
  banner_.ad->show();
  isShowingBanner = true;
}

void AdManager::HideBanner() {
  if (banner_.ad) banner_.ad->hide();
  isShowingBanner = false;
}

void AdManager::GenerateFreeCoin() {
  if (time().now - lastVideoShowTime >= freeCoinSeconds) lastVideoShowTime = time().now;
}

void AdManager::ShowPopup(bool shown, std::string_view text) {
  // Drops the hiding of an earlier toast. Otherwise a popup opened 2 seconds after a toast would
  // vanish 1 second later.
  cancelInvoke("HideToast");
  popupText_->setLiteral(text);
  popup_->setActive(shown);
}

void AdManager::ShowToast(std::string_view text) {
  ShowPopup(true, text);
  // Comes after `ShowPopup`, which would cancel it.
  invoke("HideToast", toastSeconds);
}

}  // namespace online
