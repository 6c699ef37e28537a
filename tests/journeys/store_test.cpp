/*
 * Plays through the store as a customer would: it taps controls by their paths, then compares what
 * the player gained with what the cells and popups promise. The fixture turns a press into a map
 * from the name of a thing to its amount, so an empty map means that nothing was gained. Most
 * tests arrange the save, enter the menu, and then open a tab or a popup. Ownership flags,
 * stamina, gems and the clock are set directly to reach the edge cases: a refusal, a wait that has
 * nearly run out, the last set on offer. Other tests follow the ways into the store and out of it,
 * from the menu, from a battle and from a try-out.
 */
#include <regex>
#include <set>

#include "battle/hud/battle_display.hpp"
#include "battle/waves/wave_manager.hpp"
#include "enemies/enemy.hpp"
#include "menus/level_start/stamina.hpp"
#include "menus/store/gear_offer.hpp"
#include "menus/store/gear_packs.hpp"
#include "menus/store/gem_cells.hpp"
#include "menus/store/gifts.hpp"
#include "menus/store/products.hpp"
#include "menus/store/shortage.hpp"
#include "menus/store/store_screen.hpp"
#include "menus/tour/menu_tour.hpp"
#include "online/ads/ads.hpp"
#include "playtest/fighting.hpp"
#include "support/rewards_test.hpp"

namespace {

namespace keys = core::keys;
namespace kind = equipment::kind;
using menus::Goods;

class Store : public support::RewardsTest {
 protected:
  // Works from the hub as well as from inside the store, since the store's button is tapped only
  // while the panel is hidden.
  void openTab(int tab) {
    if (!isShown("Panels/Store")) driver.tap("MenuControl.storeBt");
    driver.tap(fmt::format("Tabs/Tab{}", tab));
  }
  // An empty result means that the press granted nothing, which is how the tests state a refusal.
  Things take(std::string_view button) {
    return gainedBy([&] { driver.tap(button); });
  }
  // The video runs inside the measured action, so a reward that comes only after it is counted
  // too.
  Things watch(std::string_view button) {
    return gainedBy([&] {
      driver.tap(button);
      watchVideo();
    });
  }
  // Asks the game's own wholeGold with the current hub, so the tests check which multiple is paid
  // and not the formula behind it. It needs the menu to be open.
  float gold(float multiple) { return menus::wholeGold(hub(), multiple); }
  // The special offer passes over owned sets, and the fixture's save owns them, so tests that need
  // every page clear the flags first.
  void disownSets() {
    for (const menus::SetPack& pack : menus::setPacks) save().set(pack.owned, 0);
  }
  // A set is four pieces of one model, one of each. The wing has a model number of its own:
  // wholeSet(13, 4) is the four pieces of model 13 and wing 4.
  static Things wholeSet(int model, std::optional<int> wing = {}) {
    Things set;
    for (const int piece : {kind::weapon, kind::helmet, kind::body, kind::ring}) {
      set[catalogue().nameOf(piece, model)] = 1;
    }
    if (wing) set[catalogue().nameOf(kind::wing, *wing)] = 1;
    return set;
  }
  // Takes away exactly what is there, which leaves zero whatever the amount was. It goes through
  // the live StaminaControl, so a scene that has one must be up.
  static void drainStamina() {
    menus::StaminaControl& stamina = *menus::StaminaControl::Instance;
    stamina.changeStamina(-stamina.Stamina, false);
  }
};

TEST_F(Store, EveryOfferGrantsWhatItsCellAndItsPopupShow) {
  save().set(keys::levelnv, 7);
  enter();
  // The page is the number of turns from the first bundle. An empty label marks a bundle, whose
  // contents are read from its separate lines instead. The table calls gold(), so it must be built
  // after enter().
  const struct {
    int tab, page;
    std::string cell, label;
    Things things;
  } offers[]{
      {2, 0, "Pack1", "200 Gem", {{"Gems", 200}}},
      {2, 0, "Pack6", "500 Gem", {{"Gems", 500}}},
      {2, 0, "Pack7", "850 Gem", {{"Gems", 850}}},
      {2, 0, "Pack8", "1700 Gem", {{"Gems", 1700}}},
      {2, 0, "Pack9", "3600 Gem", {{"Gems", 3600}}},
      {0, 0, "Squire", "", {{"Coins", gold(5)}, {"Gems", 1200}, {"Stamina", 600}}},
      {0, 1, "Warrior", "", {{"Stamina", 400}, {"attack", 30}, {"defence", 30}, {"health", 30}}},
      {0, 2, "Champion", "", {{"Coins", gold(25)}, {"Gems", 3000}, {"attack", 40}, {"defence", 40}}},
      {0, 3, "King", "", {{"Coins", gold(35)}, {"Gems", 5000}, {"Stamina", 800}}},
      {1, 0, "setdestroyer", "4 Items", wholeSet(11)},
      {1, 0, "setblue", "4 Items", wholeSet(12)},
      {1, 0, "setgreen", "4 Items", wholeSet(13)},
      {1, 0, "setpurple", "4 Items", wholeSet(14)},
  };
  for (const auto& [tab, page, cell, label, things] : offers) {
    SCOPED_TRACE(cell);
    openTab(tab);
    // Turns are counted from the first page, so this relies on the tap on the tab to bring the
    // carousel back there: Warrior takes one turn, and Champion after it takes two, not one more.
    for (int turn = 0; turn < page; ++turn) driver.tap("Bundles/Next");
    driver.wait(0.5f);
    EXPECT_EQ(textOf(cell + "/Amount"), label);
    if (label.empty()) {
      // Multisets, because the lines needn't follow the map's order of names and amounts may
      // repeat: Warrior shows 30 three times. The size also serves as the index of the next line,
      // and in a plain set it would stop growing at the second 30.
      std::multiset<std::string> lines, amounts;
      for (const auto& [name, amount] : things) {
        const std::string line = textOf(fmt::format("{}/Lines/Line{}/Amount", cell, lines.size()));
        // Keeps only the leading number with its K or M, and drops any text or icon markup that
        // follows. A line without such a tail is kept whole.
        lines.insert(line.substr(0, line.find_first_not_of("0123456789.KM")));
        amounts.insert(core::compactHundredths(amount));
      }
      EXPECT_EQ(lines, amounts);
    }
    EXPECT_EQ(take(cell + "/Buy"), things);
    collect(things);
  }

  openTab(0);
  // Spins are a counter in the save, so they are compared before and after rather than as gained
  // things.
  const int spins = save().get(keys::countspin);
  driver.tap("Spins/Buy");
  EXPECT_EQ(save().get(keys::countspin), spins + 10);
}

TEST_F(Store, TheSpecialOfferGrantsEachSetInTurnUntilNoneIsLeft) {
  disownSets();
  enter();
  // This is the order of the offer's pages, 0 to 6. Each purchase marks its set as owned, so the
  // next opening shows the next one. Models 13 and 11 come twice because the pack with a wing and
  // the pack without it are owned separately.
  for (const Things& set : {wholeSet(13, 4), wholeSet(11), wholeSet(13), wholeSet(14), wholeSet(12),
                            wholeSet(15, 5), wholeSet(11, 0)}) {
    driver.tap("MenuControl.ShowInven");
    EXPECT_EQ(take("HotPackMenuControl.buy"), set);
    collect(set);
  }
  EXPECT_FALSE(isShown("Events/SpecialPack"));
}

TEST_F(Store, TheOfferAfterABattleGrantsThePieceThatItNamesIfThereIsRoom) {
  playtest::enterLevel(driver, {core::Mode::easy, 1});
  playtest::holdWaves();
  // Puts the popup straight onto the battle's display with a chosen piece and set, so that no
  // battle has to be won for each of the nine combinations.
  const auto offer = [&](int piece, int set) {
    engine::Object& display = battle::InitUIPlayerControl::Instance->object();
    driver.world()
        .instantiate("SaleIventoryGameplay", &display)
        .get<menus::SaleInventoryIngame>()
        .Init(piece, set);
    return take("SaleInventoryIngame.Buy");
  };
  for (const int piece : {kind::weapon, kind::helmet, kind::body}) {
    for (const int set : {0, 1, 2}) {
      // Sets 0, 1 and 2 stand for models 0, 4 and 8.
      const std::string name = catalogue().nameOf(piece, 4 * set);
      EXPECT_EQ(offer(piece, set), (Things{{name, 1}}));
      driver.wait(0.5f);
      EXPECT_EQ(textOf("Cell0/Card/Name"), name);
      driver.tap("Received/Collect");
    }
  }

  // With no place left for a helmet, the purchase must grant nothing, say why and show no reward.
  leaveRoom(kind::helmet, 0);
  EXPECT_EQ(offer(kind::helmet, 1), Things{});
  EXPECT_TRUE(saysInventoryIsFull());
  EXPECT_FALSE(isShown("Received"));
}

TEST_F(Store, CellsSellForExactlyTheirPriceAndOfferGemsToThoseWhoLackOne) {
  enter();
  const struct {
    int tab;
    std::string cell;
    Things things;  ///< Empty for a cell of gear.
  } cells[]{
      {3, "Flask2", {{"Stamina", 100}}},
      {4, "Boost4", {{"defence", 5}}},
      {4, "AllBoosts", {{"attack", 10}, {"defence", 10}, {"health", 10}, {"auto", 10}}},
      {5, "Gold6", {{"Coins", gold(30)}}},
      {6, "Chest4", {}},
      {7, "Wing1", {}},
  };
  for (const auto& [tab, cell, things] : cells) {
    SCOPED_TRACE(cell);
    openTab(tab);
    driver.wait(0.5f);
    // The price is read from the button itself, so the test holds the cell to what it shows.
    // std::stof stops at the first character that isn't part of the number.
    const float price = std::stof(textOf(cell + "/Buy/Label"));
    // One gem short is the nearest case that must still be refused.
    hub().setGem(price - 1);
    EXPECT_EQ(take(cell + "/Buy"), Things{});
    EXPECT_TRUE(driver.shows("Out of Gem"));
    driver.tap("OutOffGoldControl.NotNow");

    hub().setGem(price);
    Things gained = take(cell + "/Buy");
    EXPECT_EQ(hub().Gem(), 0);
    // The payment also appears in the map, under Gems, and has just been checked through the
    // balance.
    gained.erase("Gems");
    // A cell of gear has an empty map since its item isn't known beforehand, but it must still
    // give exactly one thing.
    EXPECT_EQ(gained.size(), std::max<std::size_t>(things.size(), 1));
    for (const auto& [name, amount] : things) EXPECT_NEAR(gained[name], amount, 0.5f) << name;
    collect(things.empty() ? gained : things);
  }
}

TEST_F(Store, ChestsDrawTheirPairsOfModelsAtTheirOdds) {
  enter();
  const struct {
    std::size_t pack;
    int firstModel;
    std::array<double, 3> odds;
  } chests[]{{0, 0, {0.85, 0.129, 0.021}}, {3, 5, {0.7, 0.214, 0.086}}};
  // With 20,000 draws the standard deviation of a share is at most about 0.0032 (for odds of 0.7),
  // so the tolerance of 0.01 is about three deviations.
  constexpr int draws = 20'000;
  for (const auto& [pack, firstModel, odds] : chests) {
    std::array<double, 3> shares{};
    for (int draw = 0; draw < draws; ++draw) {
      // Halving the distance from the first model gives the pair. In pack 3, models 5 and 6 fall
      // into pair 0, 7 and 8 into pair 1, 9 and 10 into pair 2. An index past the last pair
      // throws.
      shares.at((menus::gearPacks[pack].draw(hub().random()).model - firstModel) / 2) += 1.0 / draws;
    }
    for (std::size_t pair = 0; pair < odds.size(); ++pair)
      EXPECT_NEAR(shares[pair], odds[pair], 0.01) << pack;
  }
}

TEST_F(Store, EachChestTellsTheChancesOfTheRaritiesAndGradesThatItPays) {
  enter();
  // Enough for thousands of purchases, and still below 2^24, so a float holds it to the whole gem.
  hub().setGem(1e7f);
  openTab(6);
  constexpr int buys = 2000;
  // The first group is a whole percentage and the second the name it belongs to: "25% Epic" is
  // stored as 0.25 under Epic. The final word boundary makes the grade match in full, so grade III
  // isn't read as grade I.
  const std::regex chance(R"((\d+)% (Rare|Epic|Legend|grade I+)\b)");
  const std::map<float, std::string> rarities{{equipment::rarity::rare, "Rare"},
                                              {equipment::rarity::epic, "Epic"},
                                              {equipment::rarity::legend, "Legend"}};
  // The first set is of grade I, the second of grade II, and all later sets of grade III.
  const std::array<std::string, 3> grades{"grade I", "grade II", "grade III"};
  for (int chest = 1; chest <= std::ssize(menus::gearPacks); ++chest) {
    SCOPED_TRACE(chest);
    const std::string cell = fmt::format("Chest{}", chest);
    driver.tap(cell + "/Info");
    std::map<std::string, double> told, paid;
    const std::string text = textOf("Contents/Panel/Message");
    for (auto found = std::sregex_iterator(text.begin(), text.end(), chance); found != std::sregex_iterator();
         ++found) {
      told[(*found)[2]] = std::stod((*found)[1]) / 100;
    }
    driver.tap("infoPackInventoryInShop.des");

    const auto buy = [&] { return gainedBy([&] { driver.tap(cell + "/Buy"); }); };
    // The first purchase goes through the button and must change two things: the gems paid and the
    // one item received.
    EXPECT_EQ(buy().size(), 2u) << "gems for one item";
    auto& pack = driver.world().find(cell)->get<menus::InventoryInShop>();
    // Ordered by chest number, so that chest 1 uses the first method. A chest beyond the fourth
    // would make at() throw until its method is added here.
    const std::array buyPack{&menus::InventoryInShop::BuyFirstPack, &menus::InventoryInShop::BuySecondPack,
                             &menus::InventoryInShop::BuyThirdPack, &menus::InventoryInShop::BuyFourPack};
    for (int bought = 0; bought < buys; ++bought) {
      // The tap above was purchase 0. The remaining 1,999 call the cell's method directly.
      if (bought > 0) (pack.*buyPack.at(static_cast<std::size_t>(chest - 1)))();
      for (const int piece : kind::all) {
        // The loop walks its own vector, so removing gear from the inventory doesn't disturb it.
        // Emptying the inventory after each purchase keeps it from filling up and keeps an item
        // from being counted twice.
        const std::vector<equipment::Gear> items = equipment::AddGearControl::owned(piece);
        for (const equipment::Gear& item : items) {
          paid[rarities.at(item->TypeRate)] += 1.0 / buys;
          // Sets from the third on share the last grade: set 0 is grade I, set 1 grade II, and
          // sets 2 and 5 are both grade III.
          paid[grades.at(static_cast<std::size_t>(std::min(item->set(), 2)))] += 1.0 / buys;
          equipment::AddGearControl::RemoveGear(item);
        }
      }
    }
    driver.tap("MenuControl.Collect");
    for (const auto& what : {"Rare", "Epic", "Legend", "grade I", "grade II", "grade III"}) {
      // A name that the text leaves out reads as 0, so a chest may not pay it in more than 2.5% of
      // purchases. The margin covers the chance of 2,000 draws, with a deviation of up to about
      // 0.011, and the whole percentages of the text.
      EXPECT_NEAR(told[what], paid[what], 0.025) << what;
    }
  }
}

TEST_F(Store, GearWithoutRoomIsNotPaidForGrantedOrMarked) {
  disownSets();
  enter();
  hub().setGem(5000);
  // The pause separates one refusal from the next, as a message still on the screen would pass for
  // the new one.
  const auto isRefused = [&](std::string_view button) {
    EXPECT_EQ(take(button), Things{}) << button;
    EXPECT_TRUE(saysInventoryIsFull()) << button;
    EXPECT_FALSE(isShown("Received")) << button;
    driver.wait(4);
  };
  // Only the ring lacks a place, yet the whole set must be refused: no three pieces without the
  // fourth, and no mark of ownership.
  leaveRoom(kind::ring, 0);
  openTab(1);
  isRefused("setblue/Buy");
  EXPECT_EQ(save().get(keys::setblue), 0);

  // The kind of piece that a chest will draw isn't known beforehand, so every kind has to be full.
  for (const int piece : kind::all) leaveRoom(piece, 0);
  openTab(6);
  isRefused("Chest1/Buy");
  openTab(7);
  isRefused("Wing0/Buy");
}

TEST_F(Store, RemovedAdsStayRemovedAndAnUnknownProductFails) {
  enter();
  EXPECT_EQ(
      gainedBy([] { EXPECT_FALSE(menus::ProductGrantControl::Instance->GrantProduct("vorlan.gempack2")); }),
      Things{});
  openTab(0);
  driver.tap("NoAds/Buy");
  EXPECT_FALSE(isShown("NoAds"));

  save().set(keys::levelnv, 20);
  // After the restart, only what was saved can keep the adds away.
  driver.restart();
  enter();
  openTab(0);
  EXPECT_FALSE(isShown("NoAds"));
  for (int request = 0; request < 4; ++request) {
    online::AdsControl::Instance->ShowAdUnit();
    driver.wait(1);
    EXPECT_FALSE(driver.findControl("AdCard.Close"));
  }
}

TEST_F(Store, AGiftAndThePopupShareOneWaitWhichAClockSetBackLengthens) {
  enter();
  const struct {
    std::string button;
    Goods currency;
    Things gift;
    double wait;
  } gifts[]{{"Gifts/FreeGold", Goods::gold, {{"Coins", gold(0.25f)}}, hour / 2},
            {"Gifts/FreeGems", Goods::gems, {{"Gems", 20}}, hour / 4}};
  for (const auto& [button, currency, gift, wait] : gifts) {
    SCOPED_TRACE(button);
    // Moves the clock, then waits a little over a second for the label to catch up. A label that
    // starts with "00: " is a countdown, so true means that the gift isn't ready.
    const auto waitsAfter = [&](double seconds) {
      stayAway(seconds);
      driver.wait(1.1f);
      return textOf(button + "/Label").starts_with("00: ");
    };
    EXPECT_EQ(watch(button), gift);
    collect(gift);
    EXPECT_EQ(take(button), Things{});
    driver.tap("GetoShopMenu.Close");
    EXPECT_TRUE(waitsAfter(wait - 30));

    menus::offerMore(currency);
    driver.wait(1);
    // Thirty seconds at most remain of the wait begun in the store, so the popup must show zero
    // hours and zero minutes. A separate timer would show the gift as ready or a full wait.
    EXPECT_TRUE(textOf("Video/Amount").starts_with("00: 00: "));
    EXPECT_FALSE(waitsAfter(30));
    EXPECT_EQ(watch("OutOffGoldControl.WatchVideo"), gift);

    // A clock set back a day must not release the gift. The day forward merely undoes that, so the
    // wait is still running, and only a further full wait ends it.
    EXPECT_TRUE(waitsAfter(-day));
    EXPECT_TRUE(waitsAfter(day));
    EXPECT_FALSE(waitsAfter(wait));
  }
}

TEST_F(Store, FreeCoinsNeedTheNetworkAndComeEveryHalfHour) {
  enter();
  EXPECT_TRUE(isShown("Dock/Store/Dot"));
  openTab(5);
  driver.network.up = false;
  EXPECT_EQ(take("FreeCoinPack.ClickMe"), Things{});
  EXPECT_TRUE(driver.shows("This feature need connect to the internet."));
  driver.network.up = true;
  driver.wait(4);
  // The absences add up: 1,770 seconds after the first payment is too early, and 30 more make the
  // half hour. Going back a day after the second payment must not pay again.
  for (const auto& [away, pays] : {std::pair{0.0, true}, {hour / 2 - 30, false}, {30, true}, {-day, false}}) {
    stayAway(away);
    EXPECT_EQ(take("FreeCoinPack.ClickMe").contains("Coins"), pays) << away;
    if (pays) driver.tap("MenuControl.Collect");
  }
}

TEST_F(Store, OutOfGoldOffersSharesOfTheLevelsWorthAndLeadsFromTheUpgradesToTheCoins) {
  enter();
  hub().setGold(0);
  driver.tap("MenuControl.UpgreadBt(0)");
  driver.tap("Attack/Buy");
  EXPECT_TRUE(driver.shows("Out of Gold, would you to buy some?"));
  // The video offers a quarter of the worth, as the store's free gift does, and the pack one and a
  // half times the worth.
  EXPECT_EQ(textOf("Video/Amount"), core::compact(gold(0.25f)) + "<sprite=0>");
  EXPECT_EQ(textOf("Pack/Amount"), core::compact(gold(1.5f)) + "<sprite=0>");
  driver.tap("OutOffGoldControl.BuyNow");
  driver.wait(0.5f);
  EXPECT_FALSE(isShown("Panels/Character"));
  EXPECT_TRUE(isShown("Shelf/Coins"));
}

TEST_F(Store, OutOfStaminaLeadsToItsShelfFromTheLevelMapAndFromABattle) {
  enter();
  drainStamina();
  driver.tap("MenuControl.Campain");
  driver.tap("Land/level1");
  driver.tap("Fight");
  driver.tap("OutOffGoldControl.BuyNow");
  driver.wait(0.5f);
  EXPECT_TRUE(driver.findControl("Flask1/Buy"));

  playtest::enterLevel(driver, {core::Mode::easy, 1});
  driver.wait(2);
  back();
  driver.tap("Pause/Panel/Replay");
  driver.tap("InitUIPlayerControl.Fight");
  EXPECT_EQ(watch("OutOffGoldControl.WatchVideo"), (Things{{"Stamina", 10}}));
  // The video has just given 10 stamina, so it is drained again to have the next fight refused
  // too.
  drainStamina();
  driver.tap("InitUIPlayerControl.Fight");
  driver.tap("OutOffGoldControl.BuyNow");
  // The shelf is in the menu, so from a battle the purchase has to load that scene before the
  // shelf can open.
  driver.waitForScene(core::scenes::menu);
  driver.wait(0.5f);
  EXPECT_TRUE(driver.findControl("Flask1/Buy"));
}

TEST_F(Store, ATryOutLendsTheSetOnOfferAndComesHomeToThatOffer) {
  disownSets();
  enter();
  driver.tap("MenuControl.ShowInven");
  // The offer opens on page 0. This turn reaches page 1, and the one at the head of the loop page
  // 2. Coming home to page 2 is what lets the second round reach page 3 with a single turn.
  driver.tap("HotPackMenuControl.Next");
  for (const auto& [pack, model] : {std::pair{2, 13}, {3, 14}}) {
    driver.tap("HotPackMenuControl.Next");
    // The whole trip is measured, so lent gear that stayed with the player would show up as
    // gained. A failed ASSERT in here leaves only this lambda, not the test.
    const Things gained = gainedBy([&, lent = model] {
      driver.tap("HotPackMenuControl.Try");
      driver.waitForScene(core::scenes::tryOut);
      EXPECT_TRUE(isShown(fmt::format("weapon{}", lent)));
      const auto& targets = battle::WaveManager::Instance->ListEBase;
      // Three kills show that a new target comes after each one, and that there is one at a time.
      for (int kill = 0; kill < 3; ++kill) {
        ASSERT_TRUE(driver.waitUntil([&] { return !targets.empty(); }));
        driver.wait(2);
        EXPECT_EQ(targets.size(), 1);
        targets.front()->hit(1e12f, false, false);
        driver.wait(0.5f);
      }
      driver.tap("TopUi/Leave");
      driver.waitForScene(core::scenes::menu);
    });
    EXPECT_EQ(gained, Things{});
    EXPECT_TRUE(isShown(fmt::format("Panel/Page{}", pack)));
  }
  driver.tap("HotPackMenuControl.Disable");
  driver.step(2);
  EXPECT_TRUE(isShown("DailyBonus"));
  // The return to the offer holds for one homecoming: the next visit to the menu must not open it
  // again.
  revisit();
  EXPECT_FALSE(isShown("Panel/Turntable"));
}

TEST_F(Store, TheBackKeyClosesTheSpecialOfferAsItsCloseButtonDoes) {
  disownSets();
  enter();
  driver.tap("MenuControl.ShowInven");
  ASSERT_TRUE(driver.findControl("HotPackMenuControl.Disable"));
  driver.press(engine::Key::escape);
  driver.step(2);
  EXPECT_FALSE(driver.findControl("HotPackMenuControl.Disable"));
  EXPECT_TRUE(isShown("DailyBonus"));
  // One press may be used only once: it closes the offer and must not also reach the menu beneath.
  EXPECT_FALSE(isShown("Notices/Quit")) << "the same press asked to quit";
}

TEST_F(Store, TheSpecialOfferOpensByItselfOnceARunButNeverOverTheTour) {
  disownSets();
  enter();
  // The list is built before the loop runs, so the second entry holds the fixture's own stage of
  // the tour, read before the first round overwrites it.
  for (const auto& [stage, opens] :
       {std::pair{menus::tour::notStarted, false}, {save().get(keys::ftur), true}}) {
    save().set(keys::ftur, stage);
    // Clearing the flag makes the next visit count as the first of a run. The last visit below
    // leaves it as it is, so the offer stays closed.
    menus::MenuControl::isFirst = false;
    revisit();
    EXPECT_EQ(isShown("Panel/Turntable"), opens);
  }
  revisit();
  EXPECT_FALSE(isShown("Panel/Turntable"));
}

TEST_F(Store, AWaitingGemButtonLeadsToTheStoreAndAtTheSecondOfEveryThreePressesExplains) {
  enter();
  watch("Gifts/FreeGems");
  collect({{"Gems", 20}});
  constexpr auto explains = "The miners are still digging.";
  // The fourth press begins a new round of three, so it leads to the store again as the first did.
  for (const bool notice : {false, true, false, false}) {
    driver.tap("Gifts/FreeGems");
    EXPECT_EQ(driver.shows(explains), notice);
    EXPECT_EQ(driver.shows("Get more gem?"), !notice);
    // The back key takes the notice away, and nothing under it.
    notice ? back() : driver.tap("GetoShopMenu.Close");
    driver.step(2);
    EXPECT_FALSE(driver.shows(explains));
    EXPECT_FALSE(isShown("Notices/Quit"));
  }
  // The fifth press, the second of the second round, so the notice is up and its button can be
  // tried.
  driver.tap("Gifts/FreeGems");
  driver.tap("notigemControl.Buy");
  driver.wait(0.5f);
  EXPECT_FALSE(driver.shows(explains));
  EXPECT_TRUE(driver.findControl("Pack1/Buy"));
}

TEST_F(Store, TheSpecialOfferLeafsOnlyThroughLackedSetsAndItsButtonTellsOfTheDestroyer) {
  // The other sets stay owned, which leaves pages 1, 3 and 6 to leaf through.
  for (const core::keys::IntKey& lacked : {keys::setdestroyer, keys::setpurple, keys::setpyro}) {
    save().set(lacked, 0);
  }
  enter();
  // Gives the index of the page on show, or -1 if there is none.
  const auto page = [&] {
    for (int pack = 0; pack < std::ssize(menus::setPacks); ++pack) {
      if (isShown(fmt::format("Panel/Page{}", pack))) return pack;
    }
    return -1;
  };
  // Looks the icon up anew at each call, since revisit() comes between the uses.
  const auto button = [&] { return driver.world().find("Events/SpecialPack/Icon"); };
  const engine::Sprite* noPack = &driver.world().content().sprite("ui/emblems/pack");
  EXPECT_NE(button()->get<engine::Image>().sprite, noPack);

  driver.tap("MenuControl.ShowInven");
  EXPECT_EQ(page(), 1);
  // Leafing skips owned sets and wraps both ways: 1, 3, 6, back to 1, then backwards to 6.
  for (const auto& [turn, reached] : {std::pair{"Next", 3}, {"Next", 6}, {"Next", 1}, {"Previous", 6}}) {
    driver.tap(fmt::format("HotPackMenuControl.{}", turn));
    EXPECT_EQ(page(), reached) << turn;
  }
  driver.tap("HotPackMenuControl.Previous");
  driver.tap("HotPackMenuControl.buy");
  collect(wholeSet(14));

  driver.tap("MenuControl.ShowInven");
  driver.tap("HotPackMenuControl.buy");
  collect(wholeSet(11));
  EXPECT_EQ(save().get(keys::setdestroyer), 1);
  // The icon changes as soon as the destroyer is owned, although another set is still for sale.
  EXPECT_EQ(button()->get<engine::Image>().sprite, noPack);
  EXPECT_FALSE(isShown("Icon/Hot"));

  driver.tap("MenuControl.ShowInven");
  EXPECT_EQ(page(), 6);
  // With every set owned while the popup is open, a turn finds no other page and must stay where
  // it is.
  save().set(keys::setpyro, 1);
  for (const auto* turn : {"HotPackMenuControl.Next", "HotPackMenuControl.Previous"}) {
    driver.tap(turn);
    EXPECT_EQ(page(), 6) << turn;
  }
  driver.tap("HotPackMenuControl.Disable");

  // One set must be lacking again, as the button is hidden once all are owned. The icon must then
  // come from the saved ownership and not from the purchase made earlier.
  save().set(keys::setpyro, 0);
  revisit();
  EXPECT_EQ(button()->get<engine::Image>().sprite, noPack);
}

TEST_F(Store, OpensOnItsOffersOverAnyRewardAndItsCarouselStopsAtBothEnds) {
  enter();
  const auto sprite = [&](std::string_view path) {
    return driver.world().find(path)->get<engine::Image>().sprite;
  };
  const engine::Sprite* current = &driver.world().content().sprite("ui/pips/gold");
  // The second visit shows that the first leaves nothing behind: the store was left on the last
  // bundle and must open on the first again.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // Puts a reward on the screen first, which opening the store must hide.
    hub().ShowNormalItemShop(static_cast<int>(Goods::gems), 5);
    hub().OpenShop(menus::store_tab::stamina);
    EXPECT_FALSE(isShown("Received"));
    EXPECT_TRUE(isShown("Shelf/Stamina"));
    back();
    driver.tap("MenuControl.storeBt");
    EXPECT_TRUE(isShown("Shelf/Offers"));
    EXPECT_FALSE(isShown("Shelf/Stamina"));

    EXPECT_FALSE(isShown("Bundles/Previous"));
    EXPECT_EQ(sprite("Dots/Dot0"), current);
    for (int turn = 0; turn < 3; ++turn) driver.tap("Bundles/Next");
    driver.wait(0.5f);
    EXPECT_FALSE(isShown("Bundles/Next"));
    EXPECT_TRUE(isShown("Bundles/Previous"));
    EXPECT_EQ(sprite("Dots/Dot3"), current);
    EXPECT_NE(sprite("Dots/Dot0"), current);
    // The strip of pages moves by the opposite of King's offset, which brings that page into the
    // window. The comparison is exact, so the slide must have ended by now.
    EXPECT_EQ(driver.world().find("Window/Pages")->localPosition().x,
              -driver.world().find("Pages/King")->localPosition().x);
    back();
  }
}

}  // namespace
