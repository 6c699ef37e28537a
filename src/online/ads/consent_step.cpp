#include "engine/base/log.hpp"
#include "online/ads/ad_manager.hpp"
#include "platform/ads/consent.hpp"

namespace online {
namespace {

using platform::Consent;

// Unscaled seconds.
constexpr float startDelay = 0.5f;
constexpr double updatePatience = 3;
constexpr double formPatience = 5;
constexpr float adsDelay = 0.3f;

/// Logs the error if there is one, and tells whether there is.
bool failed(const std::string& error) {
  if (!error.empty()) engine::log::warning("The consent step failed: {}", error);
  return !error.empty();
}

/// Asks for consent where that is needed, and then starts the ads whatever has come of it.
class ConsentManager final : public core::Behaviour {
  void onStart() override { startRoutine(RequestConsentFlow()); }

  engine::Routine RequestConsentFlow() {
    co_await engine::nextFrame();
    co_await engine::unscaledSeconds(startDelay);
    auto& consent = service<Consent>();
    if (!consent.isSupported() || !hasNetwork()) co_return startRoutine(startAds(false));

    consent.update(callback([this](const std::string& error) {
      failed(error);
      finished = true;
    }));
    for (const double end = time().unscaledNow() + updatePatience; !finished && time().unscaledNow() < end;) {
      co_await engine::nextFrame();
    }
    if (!consent.hasForm()) co_return startRoutine(startAds(false));

    consent.loadForm(callback([this](const std::string& error) { onFormLoaded(error); }));
    for (const double end = time().unscaledNow() + formPatience; !formDone && time().unscaledNow() < end;) {
      co_await engine::nextFrame();
    }
    startRoutine(startAds(consent.status() != Consent::Status::obtained));
  }

  void onFormLoaded(const std::string& loadError) {
    if (failed(loadError)) return;
    formDone = service<Consent>().status() != Consent::Status::required;
    if (formDone) return;
    service<Consent>().showForm(callback([this](const std::string& error) {
      failed(error);
      formDone = true;
    }));
  }

  static engine::Routine startAds(bool nonPersonalized) {
    engine::log::debug("Ads start {}", nonPersonalized ? "non-personalised" : "personalised");
    co_await engine::unscaledSeconds(adsDelay);
    if (AdManager::Instance) AdManager::Instance->InitializeAds(nonPersonalized);
  }

  bool finished = false;  ///< The update has been answered.
  bool formDone = false;  ///< The form was dismissed, or is not needed.
};
REGISTER_COMPONENT(ConsentManager);

}  // namespace
}  // namespace online
