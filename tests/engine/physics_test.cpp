/*
 * Drops, turns and queries bodies in a small scene and reads contacts from the Probe journal.
 * Tests begin with the hero in the air at y 6, so those about touching first step until he has
 * landed and then empty the journal.
 */
#include "engine/physics/physics.hpp"
#include "engine/probe.hpp"

namespace engine {
namespace {

struct Bodies : support::Stage {
  Object& root = make(R"(
children:
  floor: {layer: ground, position: [0, -0.1], Collider: {size: [40, 0.2]}}
  hero: {layer: player, position: [0, 6], Probe: {}, Rigidbody: {}, Collider: {size: [0.8, 1.8], offset: [0, 0.9]}}
  foe:
    position: [3, 0]
    children:
      claw: {layer: attackPl, position: [2, 1], Probe: {}, Collider: {isTrigger: true, size: [2, 1]}})");
  Object& hero = *root.findChild("hero");
  Object& claw = *root.findChild("claw");
};

TEST_F(Bodies, ASlamDoesNotPassAThinFloor) {
  // At 80 units a second a step covers 1.33, far more than the floor's thickness of 0.2, so
  // checking only end positions would miss it.
  hero.get<Rigidbody>().velocity.y = -80;
  step(60);
  EXPECT_EQ(Probe::take(), "hero:bump(floor)");
  EXPECT_NEAR(hero.position().y, 0, 0.02f);

  // Turning round and changing layer neither stop a runner nor land him again.
  hero.get<Rigidbody>().velocity.x = -6;
  hero.setRotation({0, 180, 0});
  hero.setLayer("dash");
  step(30);
  EXPECT_NEAR(hero.position().x, -3, 0.01f);
  EXPECT_EQ(Probe::take(), "");
}

TEST_F(Bodies, ATriggerFollowsItsParentAndTheLayerMatrix) {
  step(60);
  Probe::take();
  hero.setLayer("dash");
  // Turning the foe swings the claw from x 5 to 3 - 2 = 1, where its width of 2 reaches the hero
  // at 0.
  claw.parent()->setRotation({0, 180, 0});
  step(5);
  EXPECT_EQ(Probe::take(), "");
  hero.setLayer("player");
  step(5);
  EXPECT_EQ(Probe::take(), "hero:touch(claw) claw:touch(hero)");

  // Going off and on without a step between still counts as leaving, so the touch is reported anew
  // once time runs.
  claw.setActive(false);
  claw.setActive(true);
  world().time().scale = 0;
  step();
  EXPECT_EQ(Probe::take(), "");
  world().time().scale = 1;
  step();
  EXPECT_EQ(Probe::take(), "hero:touch(claw) claw:touch(hero)") << "the next blow of the same box lands too";
}

TEST_F(Bodies, QueriesKeepToTheirMask) {
  const Layers& layers = world().content().layers();
  const Physics& physics = world().physics();
  const auto hit = physics.rayCast({0, 10}, {0, -1}, 20, layers.mask({"ground"}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0, 0.02f);
  EXPECT_EQ(&physics.rayCast({0, 10}, {0, -1}, 20)->collider->object(), &hero);
  // The ray ends at y 9, above the hero's top at 7.8.
  EXPECT_FALSE(physics.rayCast({0, 10}, {0, -1}, 1));
  EXPECT_EQ(physics.overlapCircle({5, 0.4f}, 0.5f).size(), 2u);
  EXPECT_EQ(physics.overlapBox({{-9, -9}, {9, 9}}, layers.mask({"player", "attackPl"})).size(), 2u);
}

}  // namespace
}  // namespace engine
