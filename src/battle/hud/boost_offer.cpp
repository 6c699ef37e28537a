/*
 * Runs the countdown of a boost offer and grants the boost once its video has been watched. Init
 * opens the offer, each update shortens its bar, and it hides itself when the time is up or the
 * battle is decided. ShowAds hands over a callback, and the reward is given there, not at the
 * press.
 */
#include "battle/hud/boost_offer.hpp"

#include "battle/hero/hero.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/analytics.hpp"
#include "core/game_state.hpp"
#include "engine/ui/image.hpp"
#include "online/ads/ads.hpp"

namespace battle {
namespace {

constexpr float offerSeconds = 20;
constexpr int boostSeconds = 10;

}  // namespace

REGISTER_COMPONENT(BootButton);

void BootButton::describe(engine::Type<BootButton>& type) {
  type.field("isBootPower", &BootButton::isBootPower)
      .field("bar", &BootButton::bar)
      .method("ShowAds", &BootButton::ShowAds)
      .method("destroyThis", &BootButton::destroyThis);
}

void BootButton::Init() {
  object().setActive(true);
  startTime = offerSeconds;
  bar->fill = 1;
}

void BootButton::onUpdate() {
  startTime -= time().delta;
  // Once the battle is decided, a video would be watched for nothing.
  const core::GameState state = core::GameStatesControl::Instance->gameState;
  if (startTime > 0 && state != core::GameState::win && state != core::GameState::gameover) {
    // The share of the offer time that is left: 5 of 20 seconds fill a quarter of the bar.
    bar->fill = startTime / offerSeconds;
  } else {
    object().setActive(false);
  }
}

void BootButton::ShowAds() {
  online::AdsControl::Instance->ShowReward(callback([this] { endshowAds(); }));
}

void BootButton::endshowAds() {
  if (isBootPower) {
    if (PlayerControl::Instance) PlayerControl::Instance->BootPowerup();
  } else if (WaveManager* waves = WaveManager::Instance) {
    waves->timeCountDown += boostSeconds;
    // Redraws the clock at once, so that the added seconds show without waiting for its next
    // change.
    InitUIPlayerControl::Instance->ChangeTextTime(waves->timeCountDown);
  }
  core::AnalyticsControl::Instance->LogEventAds(isBootPower ? "boost_power" : "boost_time");
  object().setActive(false);
}

}  // namespace battle
