/*
 * Plays clips written as YAML on a small object tree and checks poses, events and sounds after a
 * number of steps. A step is a sixtieth of a second at normal time scale, so step(15) is 0.25
 * seconds. Events reach the Probe on the animated object, whose journal shows their order.
 */
#include "engine/animation/animator.hpp"
#include "engine/probe.hpp"

namespace engine {
namespace {

struct Clips : support::Stage {
  Animator& load(const std::string& clips) {
    write("clips/set", clips);
    Object& root = make(
        "children: {m: {Probe: {}, Animator: {clips: set}, children: {arm: {position: [1, 0]}, box: {active: "
        "false}}}}");
    arm = root.findChild("arm");
    box = root.findChild("box");
    return root.findChild("m")->get<Animator>();
  }

  Object* arm = nullptr;
  Object* box = nullptr;
};

TEST_F(Clips, KeysAreRelativeToTheTemplateAndFadeIntoEachOther) {
  Animator& animator = load(R"(
poses: {out: {arm: {x: 2, rot: 90}}}
clips:
  Swing:
    length: 1
    ease: linear
    keys: [{at: 0.5, pose: out, box: {active: true}}, {at: 0.75, box: {active: false}}, {at: 1, pose: rest}]
  Stand: {length: 1, fade: 0.5})");
  animator.play("Swing");
  step(15);
  // The key adds to the template's x of 1: halfway to the key at 0.5 that makes 1 + 2 / 2 = 2.
  EXPECT_NEAR(arm->localPosition().x, 2, 1e-3f);
  EXPECT_FALSE(box->active());
  step(15);
  EXPECT_NEAR(arm->localRotation().z, 90, 0.1f);
  EXPECT_TRUE(box->active());

  animator.play("Stand");
  EXPECT_FALSE(box->active()) << "an interrupted blow takes its hit box along";
  step(15);
  // Half of the 0.5 second fade has passed, so half of the 90 degrees is left.
  EXPECT_NEAR(arm->localRotation().z, 45, 0.1f);
  step(20);
  EXPECT_EQ(arm->localPosition().x, 1);
}

TEST_F(Clips, EventsComeOnceEachInOrderHoweverLargeTheStep) {
  Animator& animator = load(R"(
clips:
  Loop: {length: 0.1, loop: true, events: {0.1: count(3), 0: count(1), 0.05: count(2)}}
  Cut: {length: 0.1, events: {0.02: [count(4), play(Last)], 0.04: count(5)}}
  Last: {length: 0.1, events: {0.1: count(6)}, sounds: {0: ui/click}})");
  // One step now covers 13 / 60 = 0.217 seconds, two whole loops and the start of a third, which
  // explains the seven events below.
  world().time().scale = 13;
  animator.play("Loop");
  step();
  EXPECT_EQ(Probe::take(), "m:1 m:2 m:3 m:1 m:2 m:3 m:1");
  animator.play("Cut");
  step(5);
  EXPECT_EQ(Probe::take(), "m:4 m:6") << "none from a clip that an earlier event replaced";
  EXPECT_EQ(audio.timesPlayed["ui/click"], 1);
}

TEST_F(Clips, BackwardsThePosesAreReversedButNotTheEventsOrTheNextClip) {
  Animator& animator = load(R"(
clips:
  Walk: {length: 1, ease: linear, fade: 0, keys: [{at: 1, arm: {x: 4}}], events: {0.2: count(1), 0.8: count(2)}})");
  animator.playBackwards("Walk");
  step(15);
  // Backwards, 0.25 seconds in shows the pose of 0.75: 1 + 4 * 0.75 = 4. The event at 0.2 still
  // comes by elapsed time.
  EXPECT_NEAR(arm->localPosition().x, 4, 1e-3f);
  EXPECT_EQ(Probe::take(), "m:1");
  animator.play("Walk");
  step(15);
  EXPECT_NEAR(arm->localPosition().x, 2, 1e-3f);
}

TEST_F(Clips, OnlyAnUnscaledClipRunsWhileTimeStandsStill) {
  Animator& animator = load(R"(
clips:
  Game: {length: 0.5, events: {0.5: count(1)}}
  Real: {length: 0.5, unscaled: true, next: Game, events: {0.5: count(2)}})");
  world().time().scale = 0;
  animator.play("Real");
  step(120);
  // Real ends after 0.5 seconds and hands over to Game, which never reaches its event because
  // scaled time stands still.
  EXPECT_EQ(Probe::take(), "m:2");
  EXPECT_EQ(animator.current(), "Game");
}

}  // namespace
}  // namespace engine
