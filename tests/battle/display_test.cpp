/*
 * Checks the battle's display as a player meets it: fingers on the controls, the pause popup,
 * cooldowns, boosts and the health bar. Tests press or tap through the driver, let frames run, and
 * read the hero's flags, the game state and the texts shown. Much of it turns on which clock runs,
 * because a pause or a video must hold the battle still while the driver's frames go on. Sixty
 * driver frames make one second, and the cooldown figures rest on that.
 */
#include "battle/hud/battle_display.hpp"
#include "battle/hud/cooldown.hpp"
#include "battle/hud/display_texts.hpp"
#include "battle/hud/health_bar.hpp"
#include "engine/ui/image.hpp"
#include "support/battle.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::GameState;
using engine::Key;
using Phase = engine::PointerEvent::Phase;

class Display : public support::BattleTest {
 protected:
  /// Moves a finger to the middle of a control.
  void touch(int finger, Phase phase, std::string_view control) {
    // value() throws when the control is not on screen, so a wrong name ends the test here.
    const playtest::Area area = driver.findControl(control).value().area;
    driver.touch(finger, phase, area.x + area.w / 2, area.y + area.h / 2);
    driver.step();
  }
  void lift(int finger) {
    // The finger goes up at 0, 0 wherever it was, so the release has to be matched by the finger's
    // number and not by its place.
    driver.touch(finger, Phase::up, 0, 0);
    driver.step();
  }
  bool heroAttacks() { return hero().playerState == PlayerControl::PlayerState::attack; }
  /// The seconds that the cooldown over a button reads; empty when it shows none.
  std::string secondsOn(std::string_view button) {
    const std::string path = std::string(button) + "/Cooldown/Seconds";
    for (const playtest::TextInfo& text : driver.texts()) {
      // Matching the end of the path finds the button wherever the display hangs in the scene.
      if (text.path.ends_with(path)) return text.text;
    }
    return {};
  }
};

TEST(DisplayTexts, HaveTheirExactForms) {
  // The unfinished form keeps a space at its end, where the finished one has its "Complete!".
  EXPECT_EQ(missionText(3, 2, 5), "Kill 3 Enemies: 2/5 ");
  EXPECT_EQ(missionText(1000, 5, 5), "Kill All Enemies: 5/5 Complete!");
  EXPECT_EQ(clockText(130), "02:10");
  EXPECT_EQ(healthText(12345, 20000), "HP: 12.3K/20.0K");
  // Health below zero reads as 0, and the fraction of the maximum is cut off, not rounded.
  EXPECT_EQ(healthText(-7, 400.9f), "HP: 0/400");
  EXPECT_EQ(upperCase("Zoë ярл"), "ZOË ЯРЛ");
}

TEST_F(Display, AFingerSlidesBetweenDirectionsWhileAnotherAttacks) {
  enterEmptyField();
  touch(0, Phase::down, "move/Left");
  touch(1, Phase::down, "BottomUi/attack");
  EXPECT_TRUE(hero().isLeft);
  EXPECT_TRUE(driver.waitUntil([&] { return heroAttacks(); }, 0.2f));
  EXPECT_FALSE(driver.shows("SPACE")) << "no keys are shown to a player who touches";

  // The finger slides without being lifted, so the left direction has to be let go by the move
  // itself.
  touch(0, Phase::move, "move/Right");
  EXPECT_TRUE(hero().isRight && !hero().isLeft);
  const engine::Object& knob = *driver.world().find("move/Knob");
  EXPECT_NEAR(knob.localPosition().x, 84, 2);
  lift(0);
  EXPECT_EQ(knob.localPosition().x, 0);
}

TEST_F(Display, WhatIsReleasedDuringAPauseIsNotHeldAfterIt) {
  enterEmptyField();
  touch(0, Phase::down, "move/Right");
  touch(1, Phase::down, "BottomUi/attack");
  driver.press(Key::escape);
  EXPECT_EQ(state(), GameState::pause);
  // Both fingers leave while the game is paused. If those releases were lost, he would run and
  // strike on after the pause.
  lift(0);
  lift(1);
  driver.tap("PausePopUp.Replay");
  driver.press(Key::escape);
  EXPECT_EQ(state(), GameState::playing);
  EXPECT_FALSE(driver.shows("LEVEL 1-1")) << "the offer of a replay closes with the pause";
  // Two seconds let an attack begun before the pause play out, so what remains would be a held
  // control.
  driver.wait(2);
  EXPECT_FALSE(hero().isRight);
  EXPECT_FALSE(heroAttacks());
}

TEST_F(Display, ThePausePopupStoresItsOptionsAndLeadsHome) {
  enterEmptyField();
  driver.world().notifyPause(true);
  driver.tap("PausePopUp.ChangeEnableEff");
  driver.wait(0.5f);
  driver.tap("PausePopUp.OnChangeMusic");
  EXPECT_EQ(settings().get(keys::enableEff), 1);
  EXPECT_EQ(settings().get(keys::enableVibra), 0);
  EXPECT_NEAR(settings().get(keys::volumnMusic), 0.5f, 0.02f);
  driver.tap("PausePopUp.Home");
  EXPECT_EQ(state(), GameState::menu);
  EXPECT_EQ(settings().get(keys::nextscenes), "Menu");
}

TEST_F(Display, ABossIntroductionThatEndsDuringAPauseLeavesTimeStill) {
  enterEmptyField();
  const auto endIntroduction = [&] {
    engine::Object& introduction = driver.world().instantiate("hud/parts/strip");
    introduction.add(*engine::TypeInfo::find("UIBossnimator"));
    // Time is stopped first, so a result of 1 shows that the end of the introduction set it going,
    // and 0 that it left the pause alone.
    driver.world().time().scale = 0;
    introduction.send("des");
    return driver.world().time().scale;
  };
  EXPECT_EQ(endIntroduction(), 1);
  driver.press(Key::escape);
  EXPECT_EQ(endIntroduction(), 0);
}

TEST_F(Display, ACooldownShowsItsWholeTimeAtOnceAndATenthLessOneFrameLater) {
  enterEmptyField();
  hero().countDownSkill1 = 7.5f;
  // With no reduction from gear, the button must show the full 7.5 seconds.
  hero().rtValue.CoolDown = 0;
  GrayUISkillControl& cooldown = *InitUIPlayerControl::Instance->GraySkill[0];
  const std::pair<const char*, std::function<void()>> starts[] = {
      {"called", [&] { cooldown.CallActive(7.5f); }},
      {"pressed, and shown in the frame of the press", [&] { touch(0, Phase::down, "skill1"); }},
  };
  for (const auto& [how, start] : starts) {
    SCOPED_TRACE(how);
    start();
    EXPECT_EQ(secondsOn("skill1"), "7.5");
    driver.step();
    // One frame leaves 7.483 seconds, which is cut to 7.4. Six frames leave exactly 7.4, and the
    // seventh brings 7.383, shown as 7.3.
    EXPECT_EQ(secondsOn("skill1"), "7.4");
    driver.step(5);
    EXPECT_EQ(secondsOn("skill1"), "7.4") << "a tenth is dropped only once it has passed";
    driver.step();
    EXPECT_EQ(secondsOn("skill1"), "7.3");
  }
  lift(0);
}

TEST_F(Display, CooldownsAndOffersRunDownOnGameTime) {
  enterEmptyField();
  GrayUISkillControl& cooldown = *InitUIPlayerControl::Instance->GraySkill[0];
  cooldown.CallActive(7.5f);
  EXPECT_TRUE(driver.shows("7.5"));
  driver.step(6);
  driver.press(Key::escape);  // Its first frame runs too: 7.38 seconds are left.
  // The pause lasts longer than the cooldown and the boost offer would, so either would be gone
  // below if it ran on real time.
  driver.wait(25);
  EXPECT_TRUE(driver.shows("7.3"));
  driver.press(Key::escape);
  driver.wait(7.5f);
  EXPECT_FALSE(cooldown.running());
  // About 7.6 seconds of game time have passed, and the offer still stands. Another 12.5 must end
  // it.
  EXPECT_TRUE(driver.findControl("TimeBoost"));
  driver.wait(12.5f);
  EXPECT_FALSE(driver.findControl("BootButton.ShowAds"));
}

TEST_F(Display, EachBoostPaysOnceForItsVideo) {
  enterEmptyField();
  // The countdown has not been started on this field, so it stays at 5, and the ten seconds of the
  // time boost read exactly 00:15.
  waves().timeCountDown = 5;
  const float attack = hero().OriDamage;
  for (const char* offer : {"TimeBoost", "PowerBoost"}) {
    driver.wait(1);
    driver.tap(offer);
    // A video lasts about five seconds, so it is over by now and its reward has been paid.
    driver.wait(5.3f);
    EXPECT_FALSE(driver.findControl(offer));
  }
  EXPECT_TRUE(driver.shows("00:15"));
  EXPECT_NEAR(hero().OriDamage, attack * 1.5f, 1);
}

TEST_F(Display, TheBattleStandsStillUnderABoostsVideoAndGoesOnAfterIt) {
  playtest::enterLevel(driver, {});
  // The snapshot reads the first enemy in the list, so one has to be there.
  ASSERT_TRUE(driver.waitUntil([] { return living() > 0; }));
  driver.wait(1);
  const auto snapshot = [] {
    return std::tuple{waves().timeCountDown, hero()._hp, hero().object().position().x,
                      waves().ListEBase.at(0)->object().position().x};
  };
  driver.key(Key::right, true);
  driver.tap("TimeBoost");
  // Taken after the tap, so that the frames of the tap itself do not count as movement.
  const auto before = snapshot();
  driver.wait(2);
  driver.key(Key::right, false);
  // This makes 4.8 seconds, just short of the video's end. The 0.4 below go past it.
  driver.wait(2.8f);
  EXPECT_EQ(snapshot(), before);

  driver.wait(0.4f);
  EXPECT_NEAR(waves().timeCountDown, std::get<0>(before) + 10, 1);
  EXPECT_EQ(state(), GameState::playing);
  EXPECT_FALSE(hero().isRight) << "the key was let go under the video";
  // The clock must have fallen below its raised value, which shows that the countdown runs again.
  driver.wait(2);
  EXPECT_LT(waves().timeCountDown, std::get<0>(before) + 10);
}

TEST_F(Display, RunningOutOfTimeEmptiesTheHealthBar) {
  enterEmptyField();
  const engine::Image& bar = hpPlayerControl::Instance->object().findChild("Fill")->get<engine::Image>();
  ASSERT_EQ(bar.fill, 1);
  waves().timeCountDown = 1;
  // An empty field does not count down by itself, so the clock has to be started for the second to
  // run out.
  waves().StartCountDown();
  ASSERT_TRUE(driver.waitUntil([] { return state() == GameState::gameover; }, 1.5f));
  driver.wait(0.5f);
  EXPECT_TRUE(driver.shows("TIME'S UP!"));
  EXPECT_EQ(bar.fill, 0);
  EXPECT_TRUE(driver.shows("HP: 0/"));
}

TEST_F(Display, NoBoostIsOfferedToAFallenHero) {
  enterEmptyField();
  ASSERT_TRUE(driver.findControl("PowerBoost"));
  hero().hit(1e9f);
  driver.step(2);
  EXPECT_FALSE(driver.findControl("PowerBoost"));
}

TEST_F(Display, SwitchingAutoPlayOffStopsTheHero) {
  playtest::armAutoPlay(driver);
  playtest::enterLevel(driver, {});
  // He must be running before the switch, or the check that it stops him would prove nothing.
  ASSERT_TRUE(driver.waitUntil([] { return hero().isRight || hero().isLeft; }));
  driver.tap("autoPlayButton.OnClickMe");
  EXPECT_FALSE(hero().AutoPlay || hero().isRight || hero().isLeft);
  driver.tap("autoPlayButton.OnClickMe");
  EXPECT_TRUE(hero().AutoPlay);
}

}  // namespace
}  // namespace battle
