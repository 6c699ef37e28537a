/*
 * Plays the reward calendars through taps on the menu, moving the clock between visits, and
 * compares what the player gains with what the screen promised. Where a test needs a given day, it
 * writes that day into the save before entering. The shared claim check taps a button, watches the
 * video if the prize is doubled and then settles the popup. Two walkers each play a full calendar,
 * once plain and once doubled, and the shorter tests cover refusals, dates and full inventories.
 */
#include <set>

#include "core/dates.hpp"
#include "menus/rewards/daily_tile.hpp"
#include "support/rewards_test.hpp"

namespace {

namespace keys = core::keys;
using namespace equipment::kind;

class Calendar : public support::RewardsTest {
 protected:
  static std::string nameOf(int kind, int model) { return catalogue().nameOf(kind, model); }
  static Things twice(Things things) {
    for (auto& [name, amount] : things) amount *= 2;
    return things;
  }
  /// Claims with a button, and with its video if that has one; checks the gain and the popup.
  void expectClaim(std::string_view button, const Things& prize, bool doubled) {
    const Things due = doubled ? twice(prize) : prize;
    // Tap and video go into one call because a doubled prize arrives only after the video, and the
    // gain is measured around the whole call.
    const auto claim = [&] {
      driver.tap(button);
      if (doubled) watchVideo();
    };
    EXPECT_EQ(gainedBy(claim), due);
    collect(due);
  }
  // A refusal has to leave no trace: no gain, no video started and no popup. The ad check matters
  // for the doubling buttons, which must refuse before the player sits through a video for
  // nothing.
  void expectNothingFrom(std::string_view button) {
    EXPECT_EQ(gainedBy([&] { driver.tap(button); }), Things{}) << button;
    EXPECT_FALSE(driver.findControl("AdCard.Close")) << button;
    EXPECT_FALSE(isShown("Received")) << button;
  }
};

class DailyBonus : public Calendar {
 protected:
  // Storing today's UTC date makes the entry a repeat visit, so the number isn't moved on and the
  // panel opens on exactly the day given. Both keys have to be in place before entering.
  void openOnDay(int number) {
    save().set(keys::dailybonus, core::dateText(driver.clock.now(), core::Zone::utc));
    save().set(keys::getdaily, number);
    enter();
    driver.tap("MenuControl.ActiveDailyBonus");
  }
  int today() { return save().get(keys::getdaily); }
  std::string button() { return textOf("Daily/Status"); }

  /// Every day of the cycle, which between them hold all twenty kinds.
  void claimWholeCycle(bool doubled) {
    openOnDay(1);
    // Indexed by a tile's type, so the order matters: 0 is coins and 6 is auto. Types 7 to 19 are
    // gear and have rows below.
    const std::array plainGoods{"Coins", "Gems", "Stamina", "attack", "defence", "health", "auto"};
    struct GearKind {
      int kind, model;
      std::string before, after;  ///< The label, about the gear's name.
      Things goods{};
    };
    // Type 9, for example, is labelled with the name of body model 5 and then " + 10k coins + 5
    // Items", and pays that piece, 10'000 coins and 5 attack. Rows without goods pay the gear
    // alone.
    const std::map<int, GearKind> gearKinds{
        {7, {helmet, 5, "1 ", ""}},
        {8, {weapon, 5, "1 ", ""}},
        {9, {body, 5, "", " + 10k coins + 5 Items", {{"Coins", 10'000}, {"attack", 5}}}},
        {10, {ring, 5, "1 ", ""}},
        {11, {body, 8, "", " + 150 gems", {{"Gems", 150}}}},
        {12, {weapon, 8, "1 ", ""}},
        {13, {ring, 8, "1 ", ""}},
        {14, {wing, 0, "", " + 100 stamina + 5 auto play", {{"Stamina", 100}, {"auto", 5}}}},
        {15, {helmet, 8, "1 ", ""}},
        {16, {helmet, 13, "", " + 100 gems", {{"Gems", 100}}}},
        {17, {body, 13, "", " + 5 Items", {{"attack", 5}}}},
        {18, {ring, 13, "", ""}},
        {19, {weapon, 13, "", ""}}};

    std::set<int> kindsSeen;
    // The clock moves on in the loop's own step, after the claim, so the number and the saved day
    // advance together while the panel stays open.
    for (int number = 1; number <= 30; ++number, stayAway(day)) {
      SCOPED_TRACE(number);
      ASSERT_EQ(today(), number);
      const auto& tile =
          driver.world().find(fmt::format("Content/Day{}", number))->get<menus::ItemDailyBonusControl>();
      kindsSeen.insert(tile.TypeItem);

      Things prize;
      std::string label;
      if (const auto row = gearKinds.find(tile.TypeItem); row != gearKinds.end()) {
        const auto& [kind, model, before, after, goods] = row->second;
        prize = goods;
        prize[nameOf(kind, model)] = 1;
        label = before + nameOf(kind, model) + after;
        EXPECT_EQ(tile.picture(), catalogue().iconOf(kind, model));
      } else {
        // A type found in neither table makes at() throw, so an unknown kind can't pass as a plain
        // one.
        prize[plainGoods.at(static_cast<std::size_t>(tile.TypeItem))] = static_cast<float>(tile.count);
        label = "x" + core::compact(tile.count) + (tile.TypeItem >= 3 ? " Item" : "");
      }
      EXPECT_EQ(textOf("Today/Words"), label);
      expectClaim(doubled ? "DailyBonusControl.rewarded" : "DailyBonusControl.Collect", prize, doubled);
    }
    EXPECT_EQ(std::ssize(kindsSeen), menus::dailyKindCount);
  }
};

TEST_F(DailyBonus, EveryKindGrantsWhatItShows) { claimWholeCycle(false); }

TEST_F(DailyBonus, AVideoDoublesEveryKind) { claimWholeCycle(true); }

TEST_F(DailyBonus, MovesOnByOneForEachNewDayOfTheMonth) {
  enter();  // On 5 March, at 07:08.
  EXPECT_EQ(today(), 1);
  // The steps add up, each starting from the time the last one reached: 07:08 plus 16 hours is
  // 23:08 on the same day, and one more hour is 00:08 on the 6th.
  const std::vector<std::pair<double, int>> visits{{16 * hour, 1},  // Before midnight.
                                                   {hour, 2},       // 6 March.
                                                   {3 * day, 3},    // Days away count once.
                                                   {-2 * day, 3},   // The clock is set back,
                                                   {2 * day, 3},    // and forward again.
                                                   {31 * day, 3},   // 9 April, as the last was 9 March.
                                                   {day, 4}};
  for (const auto& [away, expected] : visits) {
    stayAway(away);
    revisit();
    EXPECT_EQ(today(), expected) << away / hour << " hours on";
  }
}

TEST_F(DailyBonus, PaysOnceADayAndCountsDownToTheNext) {
  openOnDay(1);
  EXPECT_EQ(button(), "5000 <sprite=0>");
  EXPECT_TRUE(isShown("Daily/Dot"));
  expectNothingFrom("Content/Day2");
  EXPECT_TRUE(driver.shows(comeBack));
  expectClaim("Content/Day1", {{"Coins", 5000}}, false);
  expectNothingFrom("DailyBonusControl.Collect");
  expectNothingFrom("DailyBonusControl.rewarded");
  EXPECT_FALSE(isShown("Daily/Dot"));

  back();
  // Leaves 62.5 seconds to midnight UTC, shown as 1 minute 2 seconds because the fraction is
  // dropped. Waiting 63 seconds then passes midnight by half a second, and the button offers day
  // 2.
  stayAway(core::secondsToNextDay(driver.clock.now(), core::Zone::utc) - 62.5);
  EXPECT_EQ(button(), "00 : 01 : 02");
  driver.wait(63);
  EXPECT_EQ(button(), "20 <sprite=1>");
  EXPECT_TRUE(isShown("Daily/Dot"));
}

TEST_F(DailyBonus, MarksEachPastDayAsClaimedOrMissed) {
  save().set(keys::CollectDay(1), 1);
  save().set(keys::CollectDay(3), 1);
  save().set(keys::CollectDay(5), 1);  // A flag left from before can't mark a day to come.
  openOnDay(4);
  // Without an overlay the day is unmarked. With one, the stamp's sprite is compared by address
  // with the claimed one, and any other sprite counts as missed.
  const auto stamp = [&](int number) -> std::string {
    const engine::Object* over = driver.world().find(fmt::format("Day{}/Over", number));
    if (!over) return "none";
    const engine::Sprite* sprite = over->findChild("Stamp")->get<engine::Image>().sprite;
    return sprite == &driver.world().content().sprite("rewards/cards/claimed") ? "claimed" : "missed";
  };

  const std::map<int, std::string> before{
      {1, "claimed"}, {2, "missed"}, {3, "claimed"}, {4, "none"}, {5, "none"}};
  for (const auto& [number, expected] : before) EXPECT_EQ(stamp(number), expected) << number;
  driver.tap("DailyBonusControl.Collect");
  driver.tap("MenuControl.Collect");
  EXPECT_EQ(stamp(4), "claimed");
}

TEST_F(DailyBonus, StartsAfreshAfterDayThirtyEvenWhileItIsOpen) {
  // With every flag set, day 1 can only be claimed below if the new cycle clears them.
  for (int number = 1; number <= 30; ++number) save().set(keys::CollectDay(number), 1);
  openOnDay(30);
  stayAway(day);
  EXPECT_EQ(today(), 1);
  for (int number = 1; number <= 30; ++number) {
    EXPECT_FALSE(isShown(fmt::format("Day{}/Over", number))) << number;
  }
  expectClaim("DailyBonusControl.Collect", {{"Coins", 5000}}, false);
  EXPECT_EQ(save().get(keys::CollectDay(30)), 0);
}

TEST_F(DailyBonus, GearWithoutRoomLeavesTheDayOpen) {
  // A doubled piece needs two places, so one is too few for the video button. The plain button
  // needs only one, so for it the room goes down to none.
  openOnDay(5);
  leaveRoom(body, 1);
  expectNothingFrom("DailyBonusControl.rewarded");
  EXPECT_TRUE(saysInventoryIsFull());
  leaveRoom(body, 0);
  expectNothingFrom("DailyBonusControl.Collect");
  EXPECT_EQ(save().get(keys::CollectDay(5)), 0);
}

TEST_F(DailyBonus, AVideoThatIsCutShortOrOutlivesItsScreenPaysNothing) {
  openOnDay(1);
  driver.tap("DailyBonusControl.rewarded");
  driver.tap("AdCard.Close");
  driver.wait(6);
  driver.tap("DailyBonusControl.rewarded");
  // The screen goes away after its video has started. The wait that follows gives a reward time to
  // arrive, so the unset flag shows that none did.
  driver.world().find("DailyBonus")->destroy();
  driver.wait(8);
  EXPECT_EQ(save().get(keys::CollectDay(1)), 0);
}

TEST_F(DailyBonus, OpensByItselfOnceInARunAndOnlyForAWaitingReward) {
  enter();
  hub().callDailyBonus();
  EXPECT_TRUE(isShown("DailyBonus"));
  back();
  hub().callDailyBonus();
  EXPECT_FALSE(isShown("DailyBonus"));

  save().set(keys::CollectDay(1), 1);
  // The panel has already opened by itself in this run, which alone would keep it shut. A restart
  // lifts that, so only the claim flag can be the reason now.
  driver.restart();
  enter();
  hub().callDailyBonus();
  EXPECT_FALSE(isShown("DailyBonus"));
}

class SevenDayLogin : public Calendar {
 protected:
  void open() { driver.tap("MenuControl.ShowLogin7days"); }

  void claimWholeWeek(bool doubled) {
    enter();
    const std::vector<Things> prizes{
        {{"Coins", 50'000}},
        {{nameOf(wing, 2), 1}},
        {{"Gems", 200}},
        {{nameOf(weapon, 9), 1}},
        {{"attack", 5}, {"defence", 5}, {"health", 5}, {"auto", 5}},
        {{"Coins", 4'000'000}},
        {{nameOf(weapon, 12), 1}, {nameOf(helmet, 12), 1}, {nameOf(body, 12), 1}, {nameOf(ring, 12), 1}}};
    int number = 0;
    for (const Things& prize : prizes) {
      SCOPED_TRACE(++number);
      EXPECT_TRUE(isShown("Login/Dot"));
      open();
      EXPECT_TRUE(isShown(fmt::format("Day{}/Highlight", number)));
      const std::string card = fmt::format("Login7DaysControl.GetDays{}", number);
      expectClaim(doubled ? "Login7DaysControl.x2Reward" : card, prize, doubled);
      EXPECT_TRUE(isShown(fmt::format("Day{}/Mark", number)));
      EXPECT_FALSE(isShown("Login/Dot"));
      back();
      stayAway(day);
    }

    // It stays complete.
    EXPECT_FALSE(isShown("Login/Dot"));
    open();
    // A day has passed since the seventh claim, so this refusal comes from the week being over and
    // not from the daily limit.
    expectNothingFrom("Login7DaysControl.x2Reward");
    EXPECT_TRUE(driver.shows(comeBack));
    expectNothingFrom("Login7DaysControl.claimNext");
  }
};

TEST_F(SevenDayLogin, PaysItsSevenPrizesAndEnds) { claimWholeWeek(false); }

TEST_F(SevenDayLogin, AVideoDoublesEachPrize) { claimWholeWeek(true); }

TEST_F(SevenDayLogin, GoesInOrderAndOnceADay) {
  enter();
  open();
  expectNothingFrom("Login7DaysControl.GetDays2");
  EXPECT_TRUE(driver.shows(comeBack));
  expectClaim("Login7DaysControl.claimNext", {{"Coins", 50'000}}, false);
  expectNothingFrom("Login7DaysControl.GetDays1");
  expectNothingFrom("Login7DaysControl.GetDays2");

  stayAway(-day);
  revisit();
  open();
  expectNothingFrom("Login7DaysControl.claimNext");
  EXPECT_EQ(driver.world().find("Claims/Claim")->get<engine::Image>().sprite,
            &driver.world().content().sprite("ui/kit/button_grey"));
}

TEST_F(SevenDayLogin, ASetWithoutRoomForOnePieceWaits) {
  // Six claimed days leave the seventh, a set of four pieces. With a place for only one ring the
  // doubled set is refused whole, weapon, helmet and body included, and the count stays at 6.
  save().set(keys::count7day, 6);
  enter();
  open();
  leaveRoom(ring, 1);
  expectNothingFrom("Login7DaysControl.x2Reward");
  EXPECT_TRUE(saysInventoryIsFull());
  leaveRoom(ring, 0);
  expectNothingFrom("Login7DaysControl.GetDays7");
  EXPECT_EQ(save().get(keys::count7day), 6);
  EXPECT_EQ(save().get(keys::get7day), 0);
}

TEST_F(Calendar, EveryRewardPanelNeedsTheNetwork) {
  enter();
  for (const auto& [opener, claim] : {std::pair{"MenuControl.ActiveDailyBonus", "DailyBonusControl.Collect"},
                                      {"MenuControl.ShowLogin7days", "Login7DaysControl.claimNext"},
                                      {"MenuControl.OnspinBt", "SpinControl.spin"}}) {
    for (const bool up : {false, true}) {
      driver.network.up = up;
      driver.tap(opener);
      driver.wait(0.5f);
      EXPECT_EQ(driver.findControl(claim).has_value(), up) << opener;
      EXPECT_EQ(isShown("Offline"), !up) << opener;
      back();
    }
  }
}

}  // namespace
