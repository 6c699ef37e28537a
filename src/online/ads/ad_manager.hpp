#pragma once

#include <functional>
#include <memory>

#include "core/behaviour.hpp"
#include "platform/ads/ad_network.hpp"

namespace engine {
class Text;
}

namespace online {

/// Keeps one ad of each kind loaded for the whole run, and pays a watched video in the frame after it closes.
class AdManager final : public core::Behaviour {
 public:
  static inline engine::Ref<AdManager> Instance;
  static void describe(engine::Type<AdManager>& type);

  /// Starts the network and loads the ads. Only the first call acts.
  void InitializeAds(bool withoutPersonalization);
  platform::AdRequest CreateAdRequest() const;

  bool HasRewardVideoAds() const { return rewarded_.ad && rewarded_.ad->canShow(); }
  void setCallBackRewardAdsSuccess(std::function<void()> payout) { actRewardSuccess = std::move(payout); }
  void LoadRewardedAd();
  void ShowRewardedAd();

  void LoadInterstitialAd();
  void ShowInterstitialAd();
  void DestroyInterstitial() { interstitial_.ad.reset(); }

  void LoadBannerAd();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner() { banner_.ad.reset(); }

  /// Notes the time, at most every 15 seconds.
  void GenerateFreeCoin();

  // The manager's own overlay.
  void ShowLoading(bool shown) { loading_->setActive(shown); }
  void ShowPopup(bool shown, std::string_view text);
  void ShowToast(std::string_view text);
  void HideToast() { popup_->setActive(false); }

 private:
  /// The one ad of a kind.
  struct Slot {
    platform::AdKind kind;
    std::unique_ptr<platform::Ad> ad;
    bool loading = false;
  };

  void onCreate() override;
  void onUpdate() override;
  bool adsAreRemoved() const;
  void load(Slot& slot, const std::string& unitId, std::function<void(platform::Ad&)> listen);

  engine::Ref<engine::Object> loading_, popup_;
  engine::Ref<engine::Text> popupText_;

  Slot banner_{platform::AdKind::banner};
  Slot interstitial_{platform::AdKind::interstitial};
  Slot rewarded_{platform::AdKind::rewarded};
  int amountReward = 0;                    ///< What the video on the screen has granted.
  std::function<void()> actRewardSuccess;  ///< The payout.
  bool haveReward = false;                 ///< The payout is due.
  bool isShowingBanner = false;
  bool isInitializeAds = false;
  bool isRemoveAds = false;  ///< "RemoveAds" as it was at the start.
  bool nonPersonalized = false;
  double lastVideoShowTime = -120;
};

}  // namespace online
