#include <fmt/core.h>

#include <set>

#include "engine/render/camera.hpp"
#include "playtest/actors.hpp"
#include "support/battle.hpp"

namespace {

using engine::Key;
using State = battle::PlayerControl::PlayerState;

/// A player who takes the hero to the ends of a real level, on a window of some shape, and does all he can
/// there, watched every frame.
class InView : public support::BattleTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  InView() { playtest::prepareVeteran(driver, 30); }

  void SetUp() override {
    driver.resize(GetParam());
    enterEmptyField();
    makeHeroUnbeatable();
  }

  /// Plays on, and notes the frame on which most of the drawn hero lay outside the sides of the view that
  /// the camera is heading for. A shake throws the picture about that view, and may cut him by its reach, but
  /// must not push him.
  void watch(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      driver.step();
      const playtest::ActorInfo drawn = playtest::actors(driver.world()).at(0);
      seen.insert(drawn.state);
      const engine::Rect shown = driver.world().camera->view();
      const engine::Vec3 heading = camera().heading();
      const engine::Rect view = engine::Rect::around({heading.x, heading.y}, shown.size());
      const auto outside = [&](const engine::Rect& of) {
        return std::max({of.min.x - drawn.bounds.min.x, drawn.bounds.max.x - of.max.x, 0.f});
      };
      worstCut = std::max(worstCut, outside(shown));
      if (const float out = outside(view); out > worst) {
        worst = out;
        worstMoment = fmt::format("{} in {} ({} of the view)", drawn.clip, drawn.state,
                                  drawn.bounds.center().x < view.center().x ? "left" : "right");
      }
    }
  }
  void hold(Key key, float seconds) {
    driver.key(key, true);
    watch(seconds);
    driver.key(key, false);
  }
  void press(Key key, float seconds) {
    driver.key(key, true);
    driver.step();
    driver.key(key, false);
    watch(seconds);
  }
  /// Lets go and waits until he stands again, at most a few seconds.
  void settle() {
    for (int frame = 0; frame < 300 && hero().playerState != State::idle; ++frame) watch(1 / 60.f);
  }

  /// Runs to the end of the field that way, and there strikes, dashes, casts and is struck, facing the end
  /// and then turned away from it.
  void doEverythingAtTheEnd(Key outwards, Key inwards, float side) {
    hold(outwards, 4);
    ASSERT_NEAR(camera().object().position().x, side < 0 ? camera().minX : camera().MaxX, 0.01f)
        << "the camera has reached the end of the field";
    for (const Key facing : {outwards, inwards}) {
      hold(facing, 0.1f);
      hold(Key::space, 2.5f);
      settle();
      hold(outwards, 0.2f);
      press(Key::z, 1);
      settle();
      for (const Key skill : {Key::x, Key::c, Key::v}) {
        hold(facing, 0.1f);
        press(skill, 3);
        settle();
      }
    }
    hold(outwards, 0.5f);
    const float heroX = hero().object().position().x;
    playtest::spawnEnemy(driver, "E4", heroX - side * 2.5f);
    for (int frame = 0; frame < 15 * 60 && hero().playerState != State::hit; ++frame) watch(1 / 60.f);
    watch(1.5f);
  }

  float worst = 0, worstCut = 0;
  std::string worstMoment = "nowhere";
  std::set<std::string> seen;  ///< The states he was drawn in.
};

TEST_P(InView, TheWholeHeroStaysInViewAtBothEndsOfALevel) {
  doEverythingAtTheEnd(Key::left, Key::right, -1);
  doEverythingAtTheEnd(Key::right, Key::left, 1);
  EXPECT_LE(worst, 0.01f) << "out of the view by " << worst << ", worst at " << worstMoment;
  EXPECT_LE(worstCut, battle::CameraControl::shakeReach + 0.01f) << "cut by the picture";
  for (const char* state : {"run", "attack", "dash", "skill", "hit"}) {
    EXPECT_TRUE(seen.contains(state)) << "he was never drawn in " << state;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, InView,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
