/*
 * Serves ads made from the game's own templates, through the same interface as any other network.
 * Loading only makes a light `HouseAd`; its object appears in the world at `show` and goes at
 * `hide` or with the ad. Start and load answer through the dispatcher, as `AdNetwork` promises an
 * answer in a later frame.
 */
#include "online/ads/house_ads.hpp"

#include "online/ads/ad_card.hpp"
#include "platform/dispatcher.hpp"
#include "platform/network.hpp"

namespace online {
namespace {

using platform::AdKind;

/// An ad that is a template, made when it is shown.
class HouseAd final : public platform::Ad {
 public:
  HouseAd(engine::World& world, AdKind kind) : world_(world), kind_(kind) {}
  ~HouseAd() override { hide(); }

  bool canShow() const override { return !spent_ && world_.service<platform::Network>().reachable(); }

  void show() override {
    if (shown_) return;
    // In the order of `AdKind`: rewarded is 2 and gives "ads/video".
    constexpr std::array templates{"ads/banner", "ads/interstitial", "ads/video"};
    shown_ = world_.instantiate(templates.at(static_cast<std::size_t>(kind_)));
    shown_->keepAcrossScenes();
    if (auto* card = shown_->find<AdCard>()) {
      spent_ = true;
      // The card gets copies of the handlers, so they must be set before `show`; later changes to
      // the ad do not reach it.
      card->onWatched = std::bind_front(onReward, 1.0);
      card->onClosed = onClosed;
    }
  }

  void hide() override {
    if (shown_) std::exchange(shown_, nullptr)->destroy();
  }

 private:
  engine::World& world_;
  AdKind kind_;
  engine::Ref<engine::Object> shown_;
  bool spent_ = false;
};

}  // namespace

void HouseAds::start(const std::string&, std::function<void()> started) {
  world_.service<platform::Dispatcher>().post(std::move(started));
}

void HouseAds::load(AdKind kind, const std::string&, const platform::AdRequest&, Loaded loaded) {
  // Captures the world and not the `HouseAds` object, which the posted call therefore does not
  // need.
  world_.service<platform::Dispatcher>().post(
      [&world = world_, kind, loaded] { loaded(std::make_unique<HouseAd>(world, kind), ""); });
}

}  // namespace online
