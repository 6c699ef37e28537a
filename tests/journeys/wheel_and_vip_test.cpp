/*
 * Checks the lucky wheel and the VIP tiers against what the player sees and gains. Actions run
 * inside gainedBy, which gives the things they added, and collect then deals with the rewards
 * shown. Days pass through stayAway and a new visit to the menu through revisit, so daily gifts
 * can be tried without waiting. The wheel's tests read prizes from the pictures on its face, not
 * from its own record of the result.
 */
#include <set>

#include "core/dates.hpp"
#include "menus/rewards/wheel.hpp"
#include "support/rewards_test.hpp"

namespace {

namespace keys = core::keys;

// The pointer stands at 0 degrees, which is also 360. In the first case the gaps are 2, 180 and 1,
// so index 2 wins. In the second, 359 and 1 are equally near and the slot just past zero is taken.
// In the third, two slots share 10 degrees and the earlier index is taken.
TEST(WheelPointer, PicksTheNearestSlotOnEitherSide) {
  EXPECT_EQ(menus::slotUnderPointer(std::array{2.f, 180.f, 359.f}), 2);
  EXPECT_EQ(menus::slotUnderPointer(std::array{359.f, 180.f, 1.f}), 2);
  EXPECT_EQ(menus::slotUnderPointer(std::array{90.f, 10.f, 10.f, 340.f}), 1);
}

class Wheel : public support::RewardsTest {
 protected:
  // West of UTC, where the free spin's day ends hours after the UTC one: 23:08 on the evening before.
  Wheel() { setenv("TZ", "PST8PDT,M3.2.0,M11.1.0", 1); }

  void open() { driver.tap("MenuControl.OnspinBt"); }
  int spins() { return save().get(keys::countspin); }
  // isStop reads the other way round: it is true while the wheel turns, so rest is when it becomes
  // false.
  void waitForRest() {
    ASSERT_TRUE(driver.waitUntil([] { return !hub().spin->isStop; }, 12));
  }
  /// The slot whose picture is drawn nearest to the pointer.
  engine::Object& slotAtPointer() {
    const engine::Vec3 pointer = driver.world().find("Wheel/Pointer")->position();
    // min_element gives an iterator to a pointer, hence the two stars, and the face must have at
    // least one slot. Depth is left out of the distance, as only the drawn position counts.
    return **std::ranges::min_element(driver.world().find("Wheel/Face")->children(), {}, [&](auto* slot) {
      const engine::Vec3 gap = slot->findChild("Picture")->position() - pointer;
      return std::hypot(gap.x, gap.y);
    });
  }
};

TEST_F(Wheel, PaysWhatStandsUnderThePointer) {
  constexpr int tries = 60;
  // Opening the wheel adds the day's free spin, so 59 saved spins become the 60 that the loop uses
  // up.
  save().set(keys::countspin, tries - 1);
  enter();
  open();
  // Pairs the picture on a slot with the name under which gainedBy reports the same thing.
  const std::map<std::string, std::string> pictured{
      {"store/goods/gems_2", "Gems"},      {"store/goods/stamina_2", "Stamina"},
      {"ui/icons/power_attack", "attack"}, {"ui/icons/power_defence", "defence"},
      {"ui/icons/power_health", "health"}, {"ui/icons/autoplay", "auto"}};
  std::set<std::string> slotsHit;
  for (int i = 0; i < tries; ++i) {
    const Things gained = gainedBy([&] {
      driver.tap("Panel/Spin");
      waitForRest();
    });
    engine::Object& slot = slotAtPointer();
    slotsHit.insert(slot.name);
    Things prize;
    for (const auto& [sprite, name] : pictured) {
      // Sprites are compared by address, as the content is expected to hand out one object for a
      // name. A picture outside the table leaves the prize empty.
      if (slot.findChild("Picture")->get<engine::Image>().sprite ==
          &driver.world().content().sprite(sprite)) {
        prize[name] = std::stof(slot.findChild("Count")->get<engine::Text>().text());
      }
    }
    EXPECT_EQ(gained, prize) << slot.name;
    collect(prize);
  }
  // Sixty spins must reach at least eleven different slots, so a wheel that favours a few of them
  // fails.
  EXPECT_GE(slotsHit.size(), 11);

  driver.tap("Panel/Spin");
  EXPECT_TRUE(driver.shows("Get more spin."));
  EXPECT_EQ(spins(), 0);
}

TEST_F(Wheel, CanBeNeitherPushedNorClosedWhileItTurns) {
  save().set(keys::countspin, 4);
  enter();
  open();
  driver.tap("Panel/Spin");
  driver.tap("Panel/Spin");
  driver.tap("SpinControl.close");
  back();
  // Four saved and one free make five, and just one is spent although the button was pushed twice.
  EXPECT_EQ(spins(), 4);
  waitForRest();
  // Once the wheel rests, the first press leaves it open, and the next one closes it.
  back();
  EXPECT_TRUE(isShown("LuckyWheel"));
  back();
  EXPECT_FALSE(isShown("LuckyWheel"));
}

TEST_F(Wheel, GivesOneFreeSpinADayAndMoreForVideosAndPacks) {
  const platform::TimePoint start = driver.clock.now();
  enter();
  EXPECT_TRUE(isShown("Events/Wheel/Dot"));
  // Five seconds into the game, however long the way into the menu took: 23:08:14 there.
  driver.clock.advance(start + std::chrono::seconds{5} - driver.clock.now());
  open();
  EXPECT_EQ(spins(), 1);
  // Local midnight is 51 minutes and 46 seconds after 23:08:14. Opening the panel uses up a little
  // of that, so 45 whole seconds are left to show.
  EXPECT_EQ(textOf("Countdown"), "Next free spin in: 00 : 51 : 45");
  revisit();
  EXPECT_FALSE(isShown("Events/Wheel/Dot"));
  open();
  EXPECT_EQ(spins(), 1);
  back();
  stayAway(day);
  open();
  EXPECT_EQ(spins(), 2);

  // The wheel stays open across local midnight: it begins one second before and waits 2.5, which
  // is 1.5 seconds into the new day. That leaves 23:59:58.5, shown without the fraction.
  stayAway(core::secondsToNextDay(driver.clock.now(), core::Zone::local) - 1);
  driver.wait(2.5f);
  EXPECT_EQ(spins(), 3);
  EXPECT_EQ(textOf("Countdown"), "Next free spin in: 23 : 59 : 58");
  back();
  open();
  EXPECT_EQ(spins(), 3);

  driver.tap("SpinControl.ShowAds");
  watchVideo();
  collect({{"Spin", 1}});
  driver.tap("Pack5/Take");
  collect({{"Spin", 5}});
  driver.tap("Pack10/Take");
  collect({{"Spin", 10}});
  // Three spins from the days, one from the video and 5 and 10 from the packs.
  EXPECT_EQ(textOf("Owned/Count"), "19");
}

class Vip : public support::RewardsTest {
 protected:
  void open() { driver.tap("VipUIControl.Init"); }
  void take(int tier) { driver.tap(fmt::format("Tier{}/Take", tier)); }
  // Without a gain no reward is shown, so there is nothing to collect. The caller gets the empty
  // set and can compare it.
  Things collectGems() {
    const Things gained = gainedBy([&] { driver.tap("ItemVipUi.Clickme"); });
    if (!gained.empty()) collect(gained);
    return gained;
  }
  // vipCur can be read without a tier too; idVip is then 0.
  static const core::VipInfo& held() { return *core::GameStatesControl::Instance->vipCur; }
};

TEST_F(Vip, EachTierReplacesTheLastAndBringsAGiftOfItsSet) {
  enter();
  open();
  // The order goes down and then up, to show that a lower tier replaces a higher one as well.
  for (const auto& [tier, name] : {std::pair{3, "Vip Red"}, {1, "Vip Blue"}, {2, "Vip Yellow"}}) {
    Things gained = gainedBy([&, number = tier] { take(number); });
    ASSERT_EQ(gained.size(), 1);
    bool isOfSet = false;
    for (int kind = 0; kind < equipment::kind::wing; ++kind) {
      // A tier's set is four models in a row: tier 2 covers models 4 to 7. Wings are not among the
      // gifts, so the loop over kinds stops before them.
      for (int model = 4 * (tier - 1); model < 4 * tier; ++model) {
        isOfSet |= gained.contains(catalogue().nameOf(kind, model));
      }
    }
    EXPECT_TRUE(isOfSet) << gained.begin()->first;
    // gainedBy reports the gift alone, but the tier itself is shown beside it and has to be
    // collected too.
    gained[name] = 1;
    collect(gained);

    EXPECT_EQ(held().idVip, tier);
    EXPECT_EQ(textOf(fmt::format("Tier{}/Expiry/Scroll/Date", tier)), "Purchase\nExpired 4/4/2026");
    for (int other = 1; other <= 3; ++other) {
      EXPECT_EQ(isShown(fmt::format("Vorlan{}", other)), other == tier);
      EXPECT_EQ(isShown(fmt::format("Icon_vip{}", other)), other == tier);
    }
  }
}

TEST_F(Vip, IsGrantedWithoutItsGiftWhenThatHasNoRoom) {
  enter();
  // No kind has any room left, so the gift cannot be stored whichever kind is drawn. The tier must
  // be granted regardless.
  for (const int kind : equipment::kind::all) leaveRoom(kind, 0);
  open();
  EXPECT_EQ(gainedBy([&] { take(1); }), Things{});
  EXPECT_TRUE(saysInventoryIsFull());
  collect({{"Vip Blue", 1}});
  EXPECT_EQ(held().idVip, 1);
}

TEST_F(Vip, PaysGemsOnceADayUntilTheFirstStartAfterItsEnd) {
  enter();
  open();
  take(2);
  driver.tap("MenuControl.Collect");
  const Things gems{{"Gems", static_cast<float>(held().countGemDaily)}};
  EXPECT_EQ(collectGems(), gems);
  EXPECT_EQ(textOf("Tier2/Price"), "Collected");
  EXPECT_EQ(collectGems(), Things{});

  // The stays add up from the day of purchase: day -1 pays nothing, day 1 pays, day 32 does not,
  // day 33 does. Setting the clock back therefore earns no second payment.
  for (const auto& [away, due] : {std::pair{-day, false}, {2 * day, true}, {31 * day, false}, {day, true}}) {
    stayAway(away);
    revisit();
    EXPECT_EQ(isShown("Events/Vip/Dot"), due) << away / day;
    open();
    EXPECT_EQ(collectGems(), due ? gems : Things{}) << away / day;
  }

  // The end has passed by now, yet the tier still paid above. It is the start of the game that
  // takes it away.
  driver.restart();
  enter();
  open();
  EXPECT_EQ(held().idVip, 0);
  EXPECT_FALSE(isShown("Expiry"));
  EXPECT_FALSE(driver.findControl("ItemVipUi.Clickme"));
}

}  // namespace
