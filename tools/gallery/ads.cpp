#include "online/ads/ads.hpp"

#include <set>

#include "core/keys.hpp"
#include "gallery.hpp"

GALLERY(ads) {
  playtest::enterMenu(driver);
  // The poster is drawn by lot, so videos are asked for until each has come up.
  std::set<std::string> unseen{"Morvhal", "Hrimgar", "Vaelith"};
  for (int attempt = 0; attempt < 30 && !unseen.empty(); ++attempt) {
    online::AdsControl::Instance->ShowReward([] {});
    driver.wait(1.5f);
    const auto shown = std::ranges::find_if(unseen, [&](const auto& boss) { return driver.shows(boss); });
    if (shown != unseen.end()) album.screen(driver, "ads_video_" + unseen.extract(shown).value());
    driver.tap("AdCard.Close");
    driver.step();
  }

  driver.settings().set(core::keys::unlocklevelnormal, 5);
  online::AdsControl::Instance->ShowAdUnit();
  driver.wait(1.5f);
  album.screen(driver, "ads_interstitial");
}
