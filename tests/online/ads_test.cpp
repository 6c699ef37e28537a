/*
 * Runs the game's ads from the consent step to the payout of a watched video. Some tests provide a
 * scripted network and consent service, which record requests and let the test decide the answers;
 * the others use the video and ad card that the driver's game has by itself. AdsControl::Instance
 * is used once the game has run for a while, and payouts are counted after further frames, since
 * they do not run inside the ad's own callbacks.
 */
#include "online/ads/ads.hpp"

#include <gmock/gmock.h>

#include "online/ads/ad_manager.hpp"
#include "platform/ads/consent.hpp"
#include "playtest/shortcuts.hpp"

namespace online {
namespace {

namespace keys = core::keys;
using platform::AdKind;
using playtest::Driver;
using Status = platform::Consent::Status;

/// A network that notes its requests and leaves the answers to the test.
struct ScriptedNetwork final : platform::AdNetwork {
  // Does nothing on its own: the test fires onReward and onClosed itself.
  struct Video final : platform::Ad {
    bool canShow() const override { return true; }
    void show() override {}
    void hide() override {}
  };

  void start(const std::string&, std::function<void()> started) override { started(); }
  void load(AdKind kind, const std::string&, const platform::AdRequest& request, Loaded loaded) override {
    kinds.push_back(kind);
    // The "npa" extra marks a request for ads that are not personalised. Each load overwrites the
    // flag, so it tells of the latest one.
    personalised = !request.extras.contains("npa");
    // Only the latest callback is kept. At the start the rewarded video is loaded last, so that is
    // the load watch() answers.
    answer = std::move(loaded);
  }

  /// Answers the last load with a video, has it shown, and closes it after a reward of that amount.
  void watch(double amount, std::function<void()> payout) {
    auto video = std::make_unique<Video>();
    // The reference is taken before the pointer is moved away; the video itself stays where it is,
    // so its callbacks can still be reached.
    const Video& shown = *video;
    answer(std::move(video), "");
    AdsControl::Instance->ShowReward(std::move(payout));
    shown.onReward(amount);
    // A copy of the callback is run, so that it outlives the video if the handler destroys that.
    std::function{shown.onClosed}();
  }

  std::vector<AdKind> kinds;
  bool personalised = false;
  Loaded answer;
};

/// What a phone's consent service and its player do.
struct Phone {
  // The defaults describe a phone that is online and must ask for consent, with a player who never
  // answers the form. Each case names just what differs.
  const char* story;
  bool supported = true, online = true, answersUpdate = true, form = true;
  const char* formError = "";
  Status status = Status::required;
  std::optional<Status> choice;  ///< None for a player who leaves the form open.
  bool personalised = false;
  float adsStartAt = 0.8f;
};

/// A consent service that behaves as a `Phone` says.
struct ScriptedConsent final : platform::Consent {
  explicit ScriptedConsent(const Phone& script) : phone(script) {}

  bool isSupported() const override { return phone.supported; }
  void update(Done done) override {
    // Without an answer `done` is never called, so the game has to go on by itself.
    if (phone.answersUpdate) done("");
  }
  Status status() const override { return phone.status; }
  bool hasForm() const override { return phone.form; }
  void loadForm(Done done) override { done(phone.formError); }
  void showForm(Done done) override {
    if (!phone.choice) return;
    // The status changes before `done` runs, so a handler that reads it sees the player's choice.
    phone.status = *phone.choice;
    done("");
  }

  Phone phone;
};

/// Whether a request shows an interstitial, which is then closed.
bool showsInterstitial(Driver& driver) {
  // The card is looked for one frame after the request, and closed so that it does not cover the
  // next one.
  AdsControl::Instance->ShowAdUnit();
  driver.step();
  if (!driver.findControl("AdCard.Close")) return false;
  driver.tap("AdCard.Close");
  driver.step();
  return true;
}

}  // namespace

TEST(Ads, TheyStartWhateverComesOfTheConsentStep) {
  // Ads normally start at 0.8 s. A silent service delays them by 3 s, to 3.8 s, and a form that is
  // left open or fails to load by 5 s, to 5.8 s. The "not asked" phone would turn personalised if
  // its form were shown, so the expected false proves that it was not.
  const Phone phones[] = {
      {.story = "no phone", .supported = false, .personalised = true},
      {.story = "offline", .online = false, .personalised = true},
      {.story = "no form", .form = false, .personalised = true},
      {.story = "silent", .answersUpdate = false, .form = false, .personalised = true, .adsStartAt = 3.8f},
      {.story = "agrees", .choice = Status::obtained, .personalised = true},
      {.story = "agreed before", .status = Status::obtained, .personalised = true},
      {.story = "not asked", .status = Status::notRequired, .choice = Status::obtained},
      {.story = "still reading", .adsStartAt = 5.8f},
      {.story = "broken form", .formError = "broken", .choice = Status::obtained, .adsStartAt = 5.8f},
  };
  for (const Phone& phone : phones) {
    SCOPED_TRACE(phone.story);
    ScriptedNetwork network;
    ScriptedConsent consent(phone);
    // The driver is declared after the network and the consent service, so it is destroyed before
    // them and never holds a dead one.
    Driver driver;
    driver.network.up = phone.online;
    driver.world().provide<platform::AdNetwork>(network);
    driver.world().provide<platform::Consent>(consent);
    ASSERT_TRUE(driver.waitUntil([&] { return !network.kinds.empty(); }));
    EXPECT_NEAR(driver.world().time().unscaledNow(), phone.adsStartAt, 0.1);
    EXPECT_THAT(network.kinds, testing::ElementsAre(AdKind::banner, AdKind::interstitial, AdKind::rewarded));
    EXPECT_EQ(network.personalised, phone.personalised);
  }
}

TEST(Ads, APayoutRunsOnceInALaterFrameAndOnlyForAWholeReward) {
  ScriptedNetwork network;
  Driver driver;
  driver.world().provide<platform::AdNetwork>(network);
  driver.wait(1);
  int paid = 0;
  // The payouts differ in size, so the total tells which of them ran: 0.9 of a reward must not add
  // its 100.
  network.watch(0.9, [&] { paid += 100; });
  driver.step(5);
  network.watch(1, [&] { ++paid; });
  // The video has already closed with a whole reward, but the payout waits for a later frame.
  EXPECT_EQ(paid, 0);
  driver.step(5);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(driver.settings().get(keys::FirstShowAds), 1);

  // This answers the load made after the last video; with no ad in it, nothing is ready to show.
  network.answer(nullptr, "no fill");
  EXPECT_FALSE(AdsControl::Instance->IsReady());
}

TEST(Ads, TheGameStandsStillUnderAVideoWhichPaysOnlyIfItIsWatched) {
  Driver driver;
  driver.wait(1);
  int paid = 0;
  AdsControl::Instance->ShowReward([&] { paid += 100; });
  driver.wait(4.5f);
  // Escape comes after about 4.5 s, before the video's 5 s are over, so leaving early pays
  // nothing.
  driver.press(engine::Key::escape);
  driver.wait(1);
  EXPECT_EQ(paid, 0);

  // An unusual scale shows that the earlier value is put back afterwards, not simply 1.
  driver.world().time().scale = 0.2f;
  const double before = driver.world().time().now;
  AdsControl::Instance->ShowReward([&] { ++paid; });
  // The video lasts about 5 s of real time: at 4.9 s nothing is paid, at 5.1 s the payout has run.
  driver.wait(4.9f);
  EXPECT_EQ(driver.world().time().now, before);
  EXPECT_EQ(driver.controls().size(), 1);
  EXPECT_EQ(paid, 0);
  driver.wait(0.2f);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(driver.world().time().scale, 0.2f);
  EXPECT_EQ(driver.errors(), 0);
}

TEST(Ads, WithNoVideoThePlayerIsToldWhy) {
  ScriptedNetwork network;
  Driver driver;
  driver.world().provide<platform::AdNetwork>(network);
  playtest::enterMenu(driver);
  for (const bool online : {true, false}) {
    driver.network.up = online;
    // The network never answers its loads, so there is no video in either round; only the offline
    // round may blame the internet.
    AdsControl::Instance->ShowReward([] { FAIL(); });
    driver.wait(0.5f);
    EXPECT_EQ(driver.shows("Internet is not available"), !online);
    EXPECT_TRUE(driver.world().find("Notices/Notice"));
  }
  EXPECT_EQ(driver.settings().get(keys::FirstShowAds), 1);
}

TEST(Ads, AVideoWhoseScreenHasGoneDoesNoHarm) {
  Driver driver;
  driver.wait(1);
  engine::Object& screen = driver.world().instantiate("ui/shade");
  // The payout is bound to a component of the screen, so it must be dropped when the screen is
  // destroyed under the running video.
  AdsControl::Instance->ShowReward(screen.components().front()->callback([] { FAIL(); }));
  screen.destroy();
  driver.wait(6);
  EXPECT_TRUE(AdsControl::Instance->IsReady());
  EXPECT_EQ(driver.errors(), 0);
}

TEST(Ads, EverySecondRequestShowsAnInterstitialFromLevelFiveUntilAdsAreRemoved) {
  Driver driver;
  driver.wait(1);
  driver.settings().set(keys::unlocklevelnormal, 4);
  EXPECT_FALSE(showsInterstitial(driver));
  driver.settings().set(keys::unlocklevelnormal, 5);
  // The odd requests show an ad and the even ones do not: 1, 3 and 5 against 2, 4 and 6.
  for (int request = 1; request <= 6; ++request)
    EXPECT_EQ(showsInterstitial(driver), request % 2 == 1) << request;

  AdManager::Instance->ShowBanner();
  EXPECT_TRUE(driver.world().find("Strip"));
  driver.settings().set(keys::remove_ads, 1);
  // This seventh request would be due for an ad, so its absence comes from the removal and not
  // from the alternation.
  EXPECT_FALSE(showsInterstitial(driver));
  EXPECT_FALSE(driver.world().find("Strip"));

  driver.restart();
  driver.wait(1);
  EXPECT_FALSE(showsInterstitial(driver));
  EXPECT_TRUE(AdsControl::Instance->IsReady()) << "videos still pay";
}

}  // namespace online
