/*
 * Builds small components from YAML on a bare stage and steps it frame by frame. Sixty steps make
 * one second, so lifetimes, spawn counts and scroll offsets can be checked as exact numbers. The
 * templates that a spawner or the browser loads are written before the object that names them is
 * made.
 */
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "support/stage.hpp"

namespace {

using engine::Object;
using engine::Ref;
using SmallEffects = support::Stage;

TEST_F(SmallEffects, EndWhenTheySayAndNeverWithADelayOfZero) {
  // A delay of 1 ends after about 60 frames. The last row reaches the loop's limit of 600, which
  // stands for never ending.
  const std::pair<const char*, int> lastFrames[]{
      {"Deactive: {delayTime: 1}", 61},
      {"DeactivePool: {delayTime: 1}", 60},
      {"SelfDestruct: {}", 241},
      {"AccelerateBlackHole: {}", 61},
      {"{Particle_Controller: {destoryAfterEndPlay: true}, ParticleSystem: {sprite: effects/common/dot, "
       "burst: 1}}",
       61},
      {"{Deactive: {}, DeactivePool: {}, SelfDestruct: {selfdestruct_in: 0}}", 600},
  };
  for (const auto& [yaml, expected] : lastFrames) {
    // The effects end either by switching off or by being destroyed; a Ref turns false for the
    // second, so the loop can test both.
    const Ref<Object> object = make(yaml);
    int frames = 0;
    for (; frames < 600 && object && object->active(); ++frames) step();
    EXPECT_NEAR(frames, expected, 1) << yaml;
  }
}

TEST_F(SmallEffects, APooledObjectThatWasReturnedEarlyGetsItsWholeNextLife) {
  Object& object = make("DeactivePool: {delayTime: 1}");
  step(40);
  engine::Pool::despawn(object);
  object.setActive(true);
  // A timer that had kept the first 40 frames would end 20 frames into this life; 59 is just short
  // of a whole one.
  step(59);
  EXPECT_TRUE(object.active());
}

TEST_F(SmallEffects, ASpawnerStopsAtTheEndOfItsCurve) {
  write("templates/mote", "{}");
  make("Spawner: {pref_Obj: mote, curveInterval: {0: 0.5, 2.3: 0.5}}");
  step(600);
  // Motes come at 0.5, 1, 1.5 and 2 seconds; the fifth, at 2.5, would lie past the curve's end at
  // 2.3. The 1 is the spawner itself.
  EXPECT_EQ(world().objectCount(), 1u + 4);
}

TEST_F(SmallEffects, ABackgroundScrollsOnlyWithTheCameraAndWraps) {
  Object& camera = make("Camera: {}");
  const auto& offset = make("{SpriteRenderer: {}, MoveBackGroundControl: {mar: ., speed: 60}}")
                           .get<engine::SpriteRenderer>()
                           .textureOffset;
  // The second move would bring the offset from 0.6 to 1.2, and it starts again at 0 without
  // keeping the 0.2. The ten steps after each move show that a resting camera adds nothing.
  for (const float expected : {0.6f, 0.f}) {
    step();
    camera.move({0.6f, 0, 0});
    step(10);
    EXPECT_NEAR(offset.x, expected, 1e-4f);
  }
}

TEST_F(SmallEffects, TheBrowserStepsByKeysAndClicks) {
  write("templates/index", "{fire: {}, frost: {}}");
  Object& root = make(R"(
Camera: {}
Text: {}
GameManager1: {text_fx_name: ., templates: [fire, frost]}
children:
  BG: {Collider: {isTrigger: true, size: 20}, VisibleBG: {BG: Picture}}
  Picture: {})");
  // Going left from the first template wraps round to the last.
  world().input().post(engine::KeyEvent{engine::Key::left, true});
  step();
  EXPECT_EQ(root.get<engine::Text>().text(), "[2] frost");
  // The click lies 72 pixels right of the screen's centre, which is one world unit, so frost
  // appears at x = 1.
  world().input().post(engine::PointerEvent{0, engine::PointerEvent::Phase::down, {640 + 72, 360}});
  step();
  EXPECT_NEAR(world().find("frost")->position().x, 1, 1e-4f);
  EXPECT_FALSE(root.findChild("Picture")->active());
}

}  // namespace
