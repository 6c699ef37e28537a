/*
 * Builds small object trees from inline descriptions, moves the world on in fixed steps and
 * compares what happened with expected text. Probe components write what they live through into
 * one shared record, and Probe::take empties it, so a comparison covers just what came since the
 * last one. Scene loads finish over several steps, which is why those tests go on stepping while
 * one is pending.
 */
#include "engine/probe.hpp"

namespace engine {

REGISTER_COMPONENT(Probe);

namespace {

using Scene = support::Stage;

// b begins inactive, so its create waits for the first activation, and its start for the step
// after that. That step comes after destroy is called but before it takes effect. a was switched
// off earlier and has no second disable.
TEST_F(Scene, ComponentsLiveThroughTheirStepsInOrder) {
  Object& root = make("children: {a: {Probe: {frames: true}}, b: {Probe: {frames: true}, active: false}}");
  EXPECT_EQ(Probe::take(), "a:create a:enable");
  step();
  EXPECT_EQ(Probe::take(), "a:start a:update a:late");

  const Ref<Object> b = root.findChild("b");
  b->setActive(true);
  root.findChild("a")->setActive(false);
  EXPECT_EQ(Probe::take(), "b:create b:enable a:disable");

  root.destroy();
  EXPECT_TRUE(b) << "destruction waits for the end of the step";
  step();
  EXPECT_EQ(Probe::take(), "b:start b:update b:late b:disable a:destroy b:destroy");
  EXPECT_FALSE(b);
  make("{}");
  EXPECT_FALSE(b) << "a new tenant of its slot does not revive it";
  EXPECT_THROW(b->setActive(true), std::logic_error);
}

TEST_F(Scene, ASceneChangeKeepsOnlyWhatAskedAndSilencesOldCallbacks) {
  write("scenes/first", "children: {kept: {}, lost: {Probe: {}}}");
  write("scenes/second", "{}");
  world().openScene("first");
  world().find("kept")->keepAcrossScenes();
  auto& probe = world().find("lost")->get<Probe>();
  // The callback is bound to a probe that the scene change destroys. Its lambda refers to that
  // probe, so a late call must not run the body.
  const auto late = probe.callback([&] { probe.note("called"); });
  world().time().scale = 0;
  world().loadScene("second");
  while (world().loading()) step();
  late();
  EXPECT_EQ(Probe::take(), "");
  EXPECT_TRUE(world().find("kept"));
  EXPECT_EQ(world().objectCount(), 2u);
  EXPECT_EQ(world().time().scale, 1);
}

TEST_F(Scene, ACoveredLoadSwapsWhenItsCoverLetsItOrHasGone) {
  write("scenes/first", "children: {cover: {}}");
  write("scenes/second", "{}");
  // The cover outlives the swap, so each round destroys it before the first scene makes another.
  for (const bool coverLeaves : {false, true}) {
    world().openScene("first");
    Object& cover = *world().find("cover");
    cover.keepAcrossScenes();
    world().loadScene("second", cover);
    step(60);
    EXPECT_EQ(world().sceneName(), "first");
    EXPECT_TRUE(world().loading());
    EXPECT_EQ(world().loadProgress(), 1) << "ready, and waiting";
    coverLeaves ? cover.setActive(false) : world().releaseLoad();
    step();
    EXPECT_EQ(world().sceneName(), "second") << coverLeaves;
    EXPECT_FALSE(world().loading());
    cover.destroy();
    step();
  }
}

TEST_F(Scene, TheSceneThatIsLeftHearsNoKeys) {
  write("scenes/next", "{}");
  const auto heard = [&] {
    world().input().post(KeyEvent{Key::escape, true});
    world().input().post(KeyEvent{Key::escape, false});
    step();
    return world().input().pressed(Key::escape);
  };
  world().loadScene("next");
  EXPECT_FALSE(heard());
  world().input().post(KeyEvent{Key::right, true});
  step();
  EXPECT_FALSE(world().input().held(Key::right));
  while (world().loading()) step();
  EXPECT_TRUE(heard());
  EXPECT_TRUE(world().input().held(Key::right)) << "what was held meanwhile is held in the new scene";
}

// The name is taken by value because the coroutine outlives the call; a reference to a temporary
// string would dangle after the first wait.
Routine tick(Probe& probe, std::string name, Wait wait) {
  for (;;) {
    probe.note(name);
    co_await wait;
  }
}

// Stops itself by name and still runs on to its next wait, so it can start its successor; the last
// line is not reached.
Routine relay(Probe& probe, int left) {
  probe.count(left);
  co_await nextFrame();
  probe.stopRoutine("relay");
  if (left > 0) probe.startRoutine("relay", relay(probe, left - 1));
  co_await nextFrame();
  probe.note("outlived its stop");
}

TEST_F(Scene, RoutinesAndDelayedCallsKeepGameTime) {
  auto& probe = make("children: {p: {Probe: {}}}").findChild("p")->get<Probe>();
  probe.startRoutine("game", tick(probe, "game", seconds(1)));
  probe.startRoutine(tick(probe, "real", unscaledSeconds(1.5f)));
  EXPECT_EQ(Probe::take(), "p:game p:real");
  world().time().scale = 0.5f;
  // A step is a sixtieth of a second. At half speed one game second takes 120 steps, while 1.5
  // unscaled seconds take 90, so 119 steps bring out the real one alone.
  step(119);
  EXPECT_EQ(Probe::take(), "p:real");
  step();
  EXPECT_EQ(Probe::take(), "p:game");

  world().time().scale = 1;
  probe.invoke("ring", 1);
  probe.object().setActive(false);
  step(60);
  EXPECT_EQ(Probe::take(), "p:ring") << "deactivation ends routines, but not delayed calls";

  probe.object().setActive(true);
  probe.invoke("ring", 0);
  probe.cancelInvoke("ring");
  probe.startRoutine("relay", relay(probe, 2));
  step(120);
  EXPECT_EQ(Probe::take(), "p:2 p:1 p:0");
}

TEST_F(Scene, AFaultInOneComponentIsLoggedAndTheGameGoesOn) {
  auto& probe = make("Probe: {}").get<Probe>();
  // The probe is a parameter, not a capture, since captures die with the temporary lambda while
  // the coroutine still runs. Nothing has set its target, so using it throws inside a step.
  probe.startRoutine([](Probe& p) -> Routine {
    co_await nextFrame();
    p.target->destroy();
  }(probe));
  step(3);
  expectedErrors = 1;
}

TEST_F(Scene, TransformsMirrorAndSurviveANewParent) {
  Object& body = make(
      "{position: [10, 0], rotation: [0, 180, 0], scale: 2, children: {hand: {position: [1, 1], rotation: "
      "30}}}");
  Object& hand = *body.findChild("hand");
  // (1, 1) doubled is (2, 2); the half turn makes it (-2, 2), and adding (10, 0) gives (8, 2).
  EXPECT_EQ(hand.position(), Vec3(8, 2, 0));
  const Vec3 pointing = hand.right();
  EXPECT_NEAR(pointing.x, -0.866f, 1e-3f);
  EXPECT_NEAR(pointing.y, 0.5f, 1e-3f);

  hand.setParent(nullptr);
  EXPECT_LT(length(hand.position() - Vec3(8, 2, 0)) + length(hand.right() - pointing), 1e-4f);
  EXPECT_EQ(hand.localScale(), Vec3(2));

  // A plain turn would give 2 * cos(yaw), which is 0 at 90 degrees.
  for (float yaw = -360; yaw <= 360; yaw += 5) {
    body.setRotation({0, yaw, 0});
    EXPECT_GT(std::abs(body.matrix().x.x), 0.5f) << "a cut-out never vanishes, at " << yaw;
  }
}

TEST_F(Scene, APoolReusesWhatWasGivenBackAsTheTemplateHasIt) {
  write("templates/effect/index", "spark: {scale: 2}");
  Object& holder = make("Preload: {templates: {effect/spark: 2}}");
  // Counted with the two preloaded sparks, so the same total at the end shows that spawning made
  // no object.
  const std::size_t warm = world().objectCount();
  Pool& pool = world().pool("effect");
  Object& first = pool.spawn("spark", &holder);
  EXPECT_NE(&pool.spawn("spark"), &first);
  first.setLocalScale(Vec3{5});
  Pool::despawn(first);
  EXPECT_EQ(&pool.spawn("spark"), &first);
  EXPECT_EQ(first.localScale(), Vec3(2));
  EXPECT_EQ(first.parent(), nullptr);
  EXPECT_EQ(world().objectCount(), warm);
}

}  // namespace
}  // namespace engine
