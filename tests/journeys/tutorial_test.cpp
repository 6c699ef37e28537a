/*
 * Walks a new player through the tutorial battle and the menu tour that follows it, mostly by
 * tapping whatever the guide points at. The fixture starts a new game for each test and checks at
 * the end that no error was logged. Its helpers build on one another: skipping the battle leads to
 * the menu, the tour leads from there into the first level, and expectFreeToPlay shows that the
 * tour is over. The parameterised suites break off the battle or the tour at chosen points and
 * check that the player is not left stuck.
 */
#include "battle/tutorial/tutorial.hpp"

#include "core/scenes.hpp"
#include "equipment/gear/owned_gear.hpp"
#include "menus/tour/menu_tour.hpp"
#include "playtest/touring.hpp"
#include "support/battle.hpp"

namespace {

namespace keys = core::keys;
using battle::PlayerControl;
using battle::TutorialControl;
using battle::WaveManager;
using equipment::AddGearControl;
using menus::TutorialMenu;
using playtest::followGuideTo;
using playtest::tapPointedAt;

// The value of countTur once the tutorial battle is over, when the caption about the tough enemy
// is shown.
constexpr int afterDeath = 19;

// Shared by the plain tests and, through inheritance, by both escape suites, so the error check in
// TearDown applies to them too.
class Tutorial : public testing::Test {
 protected:
  Tutorial() { playtest::beginNewGame(driver); }
  void TearDown() override { EXPECT_EQ(driver.errors(), 0); }

  /// Taps what is pointed at for as long as the captions are these.
  void follow(std::initializer_list<std::string_view> captions) {
    for (const std::string_view caption : captions) {
      // A caption can be up while a scene is still loading, so the tap waits for both. A failed
      // assertion leaves only this helper: the remaining captions are skipped, but the calling
      // test goes on.
      ASSERT_TRUE(driver.waitUntil([&] { return driver.shows(caption) && !driver.world().loading(); }))
          << caption;
      tapPointedAt(driver);
    }
  }
  // Must begin on the way to the menu or in it. The three captions stand for three taps, the last
  // of which starts the level.
  void tourIntoFirstLevel() {
    driver.waitForScene(core::scenes::menu);
    follow({"Press 'Campaign'", "choose your level", "Press here to fight"});
    driver.waitForScene(core::sceneName({}));
  }
  void skipToFirstLevel() {
    driver.tap("TutorialControl.ForceSkip");
    tourIntoFirstLevel();
  }
  // Needs the menu as the current scene. It taps controls by name rather than by the guide, so a
  // tour that still blocked the buttons would make it fail.
  void expectFreeToPlay() {
    EXPECT_FALSE(TutorialMenu::Instance);
    driver.tap("MenuControl.Campain");
    driver.tap("level1");
    driver.tap("SelectLevelControl.Play");
    driver.waitForScene(core::sceneName({}));
  }

  playtest::Driver driver;
};

TEST_F(Tutorial, LeadsFromTheTitleToTheUpgradeTabByWhatIsPointedAt) {
  followGuideTo(driver, afterDeath);
  EXPECT_TRUE(driver.shows("That's one tough enemy"));
  // Together these tell a won battle from one that merely ended: the last wave was reached, no
  // enemy is left to beat, and there is still time on the clock.
  EXPECT_EQ(WaveManager::Instance->currentWave, 2);
  EXPECT_EQ(WaveManager::Instance->countMission, 0) << "the last enemy was beaten";
  EXPECT_GT(WaveManager::Instance->timeCountDown, 0) << "it should not take the clock to end the fight";
  EXPECT_EQ(driver.settings().get(keys::exp), 0);
  tapPointedAt(driver);

  tourIntoFirstLevel();
  EXPECT_EQ(driver.settings().get(keys::tur), 2);
  playtest::fightUntilPointedAt(driver);
  follow({"equip your gears"});
  driver.waitForScene(core::scenes::menu);
  // The back key must not break the tour, whose next caption is expected right after it.
  driver.press(engine::Key::escape);
  // One entry stands for one tap, so a caption that covers two taps is listed twice.
  follow({"put on your equipment", "put on your equipment", "Press to use it", "back to the menu",
          "the upgrade tab", "press here to upgrade", "Hope you enjoy"});

  EXPECT_FALSE(TutorialMenu::Instance);
  EXPECT_EQ(driver.settings().get(keys::ftur), 4);
  EXPECT_TRUE(AddGearControl::worn(equipment::kind::weapon));
  driver.tap("Attack/Buy");
  EXPECT_EQ(driver.settings().get(keys::attacks), 1);
}

TEST_F(Tutorial, TheButtonsWaitForTheLineAndTheNameIsNoMarkup) {
  // The size tag would blow up the bubble if it were obeyed, and the braces would be taken for a
  // placeholder if the name became part of a format string.
  driver.settings().set(keys::name, "<size=90>{}é");
  // The battle is entered directly, to look for the two skip buttons before the first line has
  // been followed.
  playtest::enterBattle(driver, core::scenes::tutorial, core::GameType::tutorial);
  EXPECT_FALSE(driver.findControl("TutorialControl.ClickSkip"));
  EXPECT_FALSE(driver.findControl("TutorialControl.ForceSkip"));
  followGuideTo(driver, 0);
  for (const playtest::TextInfo& text : driver.texts()) {
    if (!text.path.ends_with("Bubble/Words")) continue;
    EXPECT_TRUE(text.text.starts_with("Welcome, <size=90>{}é. You are"));
    // Text drawn at the size named in the tag would make the area taller than this.
    EXPECT_LT(text.area.h, 200);
  }
}

TEST_F(Tutorial, TheBatCanBeStruckFromAJump) {
  followGuideTo(driver, 15);
  ASSERT_TRUE(driver.waitUntil([] { return !WaveManager::Instance->ListEBase.empty(); }));
  driver.waitUntil([] {
    return WaveManager::Instance->ListEBase.back()->enemyState == enemies::EnemyBase::EnemyState::idle;
  });
  // batX is a copy taken once the bat is idle, while hero is a reference, so the distance below
  // shrinks as the hero walks.
  const float batX = WaveManager::Instance->ListEBase.back()->object().position().x;
  const engine::Object& hero = PlayerControl::Instance->object();
  const engine::Key way = batX < hero.position().x ? engine::Key::left : engine::Key::right;
  driver.key(way, true);
  driver.waitUntil([&] { return std::abs(batX - hero.position().x) < 1.2f; });
  // Releasing the key within 1.2 units stops the hero beside the bat. The blow then comes 0.3
  // seconds into the jump.
  driver.key(way, false);
  driver.press(engine::Key::up);
  driver.wait(0.3f);
  driver.press(engine::Key::space);
  EXPECT_TRUE(driver.waitUntil([&] { return driver.shows("totally destroyed"); }, 2));
}

TEST_F(Tutorial, TheClockEndsALastWaveThatTheHeroSurvives) {
  followGuideTo(driver, 18);
  // Both health values are raised, so that nothing in the last wave can kill the hero and end the
  // battle early.
  PlayerControl::Instance->hp = PlayerControl::Instance->_hp = 1e9f;
  driver.wait(5);
  WaveManager::Instance->ListEBase.back()->hit(1e12f, false, false);
  // With the 5 seconds above this makes 58, enough for the clock to run out and move the tutorial
  // on to afterDeath.
  driver.wait(53);
  EXPECT_EQ(TutorialControl::Instance->countTur, afterDeath);
  EXPECT_TRUE(driver.waitUntil([&] { return driver.shows("That's one tough enemy"); }));
}

TEST_F(Tutorial, LosingTheFirstLevelEndsTheTourAtTheUpgradeTab) {
  skipToFirstLevel();
  PlayerControl::Instance->DieCall(PlayerControl::outOfTime);
  playtest::fightUntilPointedAt(driver);
  follow({"You lose. Try to upgrade"});
  driver.waitForScene(core::scenes::menu);
  // A lost first level ends the tour with ftur at 7, where the full tour ends at 4.
  EXPECT_EQ(driver.settings().get(keys::ftur), 7);
  EXPECT_TRUE(driver.findControl("Attack/Buy"));
  driver.press(engine::Key::escape);
  expectFreeToPlay();

  // A second defeat comes without the guide, so the ordinary Home button must work.
  PlayerControl::Instance->DieCall(PlayerControl::outOfTime);
  driver.tap("InitUIPlayerControl.Home");
}

TEST_F(Tutorial, WithTheDropLeftOnTheGroundTheTourGoesOnWithoutIt) {
  skipToFirstLevel();
  playtest::fightUntilPointedAt(driver);
  // The loop runs over a copy of the list, since RemoveGear changes the owned gear during the
  // loop.
  for (const equipment::Gear& item : std::vector(AddGearControl::owned(equipment::kind::weapon))) {
    AddGearControl::RemoveGear(item);
  }
  // With no weapon to put on, one of the two equipment taps and the caption about using it drop
  // out, and the rest of the tour stays as it was.
  follow({"equip your gears", "put on your equipment", "back to the menu", "the upgrade tab",
          "press here to upgrade", "Hope you enjoy"});
  driver.press(engine::Key::escape);
  expectFreeToPlay();
}

TEST_F(Tutorial, AMissingTargetCanStillBeTapped) {
  driver.tap("TutorialControl.ForceSkip");
  driver.waitForScene(core::scenes::menu);
  // The button is renamed before the tour gets to it, so it cannot be found by its name when the
  // guide wants to point at it. The third tap must start the level all the same.
  driver.world().stage().findChild("LevelPopup/Panel/Fight")->name = "Renamed";
  tourIntoFirstLevel();
}

/// Something that breaks off the tutorial battle, and the step after which it happens.
struct Escape {
  enum Way { skip, die, dieBeforeTheEnemy, quit } way;
  int step;
};

class BattleEscape : public Tutorial, public testing::WithParamInterface<Escape> {};

TEST_P(BattleEscape, LeadsToTheFirstLevel) {
  const auto [way, step] = GetParam();
  followGuideTo(driver, step);
  // Quitting is not the same as skipping: after a restart the menu comes up without a tour,
  // whatever step was reached.
  if (way == Escape::quit) {
    driver.restart();
    playtest::enterMenu(driver);
    return expectFreeToPlay();
  }
  if (way == Escape::skip) return skipToFirstLevel();

  driver.wait(2);
  PlayerControl::Instance->DieCall(PlayerControl::outOfTime);
  driver.wait(3);
  // The enemy falls after the hero is already dead. Both ends of the battle then meet, and must
  // still lead to the one closing caption.
  if (way == Escape::dieBeforeTheEnemy) WaveManager::Instance->ListEBase.back()->hit(1e12f, false, false);
  driver.wait(3);
  EXPECT_TRUE(driver.shows("That's one tough enemy"));
  tapPointedAt(driver);
  tourIntoFirstLevel();
}

// The number is the tutorial step to reach first: skipping is tried early, midway and in the last
// wave, quitting at the very start and in the last wave.
INSTANTIATE_TEST_SUITE_P(Tutorial, BattleEscape,
                         testing::Values(Escape{Escape::skip, 4}, Escape{Escape::skip, 7},
                                         Escape{Escape::skip, 18}, Escape{Escape::die, 15},
                                         Escape{Escape::dieBeforeTheEnemy, 13}, Escape{Escape::quit, 0},
                                         Escape{Escape::quit, 18}));

/// The taps of the menu tour after which the player quits.
class TourEscape : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TourEscape, QuittingLeavesTheGameFreeToPlay) {
  constexpr int tapsBeforeTheLevel = 3;
  driver.tap("TutorialControl.ForceSkip");
  driver.waitForScene(core::scenes::menu);
  for (int taps = 1; taps <= GetParam(); ++taps) {
    tapPointedAt(driver);
    // The third tap starts the level, so the fight has to be played before there is anything more
    // to tap. With 4, for example, taps one to three lead through the level and the fourth follows
    // the pointer shown after it.
    if (taps != tapsBeforeTheLevel) continue;
    driver.waitForScene(core::sceneName({}));
    playtest::fightUntilPointedAt(driver);
  }
  driver.restart();
  playtest::enterMenu(driver);
  expectFreeToPlay();
}

// Zero quits in the menu before any tap, 2 just before the level starts, 3 after its fight, and 4
// and 6 further along the tour.
INSTANTIATE_TEST_SUITE_P(Tutorial, TourEscape, testing::Values(0, 2, 3, 4, 6));

}  // namespace
