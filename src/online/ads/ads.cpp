/*
 * Stands between the game's screens and `AdManager`: it decides whether a request for an ad goes
 * through, and logs events about it. A rewarded request either hands over its payout and starts
 * the video, or puts up a notice. An interstitial request must first pass a level check and a
 * counter. `AdManager::Instance` has to exist before a request arrives, since it is used without a
 * check.
 */
#include "online/ads/ads.hpp"

#include "core/analytics.hpp"
#include "menus/hub/notice.hpp"
#include "online/ads/ad_manager.hpp"

namespace online {
namespace {

namespace keys = core::keys;

/// No interstitial is shown until this normal level is open.
constexpr int firstLevelWithAds = 5;
constexpr int requestsPerInterstitial = 2;
constexpr float initInterDelay = 3;

void note(std::string_view event) { core::AnalyticsControl::Instance->LogEvent(event); }

}  // namespace

REGISTER_COMPONENT(AdsControl);

void AdsControl::describe(engine::Type<AdsControl>& type) {
  // Hooks for a network that wants them.
  for (const char* hook :
       {"InitInter", "InterstitialAdShowSucceededEvent", "InterstitialAdClickedEvent",
        "InterstitialAdClosedEvent", "InterstitialAdReadyEvent", "InterstitialAdOpenedEvent",
        "RewardedVideoAdOpenedEvent", "RewardedVideoAdClosedEvent", "RewardedVideoAvailabilityChangedEvent",
        "RewardedVideoAdStartedEvent", "RewardedVideoAdEndedEvent"}) {
    type.method(hook, [](AdsControl&) {});
  }
}

void AdsControl::onCreate() {
  if (Instance) return object().destroy();  // The title scene has been loaded again.
  Instance = this;
}

void AdsControl::InitAds() { invoke("InitInter", initInterDelay); }

bool AdsControl::IsReady() const { return AdManager::Instance->HasRewardVideoAds(); }

void AdsControl::ShowReward(std::function<void()> onReward, const std::function<void()>& /*failed*/) {
  if (IsReady()) {
    note("show_video_ads_show");
    // Registered before the video starts, because closing the video counts as a reward only if a
    // payout is set.
    AdManager::Instance->setCallBackRewardAdsSuccess(std::move(onReward));
    AdManager::Instance->ShowRewardedAd();
  } else {
    note(hasNetwork() ? "show_video_ads_notready" : "show_video_ads_notnetwork");
    menus::showNotice(hasNetwork() ? menus::notice::noVideo : menus::notice::noInternet);
  }
  // Runs for the first request ever saved in the settings, even if no video was ready then.
  if (!settings().has(keys::FirstShowAds)) {
    settings().set(keys::FirstShowAds, 1);
    settings().flush();
    core::AnalyticsControl::Instance->SetUserProperties("FireTimeShowAds",
                                                        std::to_string(settings().get(keys::levelnv)));
  }
  note("show_video_ads_total");
}

void AdsControl::ShowAdUnit(int /*index*/) {
  // Returns before the counter is touched, so requests made at levels 1 to 4 do not count towards
  // the next interstitial.
  if (settings().get(keys::unlocklevelnormal) < firstLevelWithAds) return;
  // The count starts at 0, so the first request passes and sets it to 2. The second finds 2,
  // lowers it to 1 and stops; the third finds 1 and passes.
  if (countAds-- >= requestsPerInterstitial) return;
  countAds = requestsPerInterstitial;
  if (settings().get(keys::removeads) == 1) note("show_full_ads_removeads");
  AdManager::Instance->ShowInterstitialAd();
  note(hasNetwork() ? "show_full_ads_notready" : "show_full_ads_notnetwork");
}

}  // namespace online
