/*
 * Records what the loading screen shows while a scene changes, then checks the recorded frames
 * against rules for its fade, its bar and the moment of the swap. One change starts in the menu
 * and one in a slowed battle, and both must take equally many frames. Further tests cover a back
 * key pressed during a change and the arithmetic of the bar by itself.
 */
#include "core/loading_screen.hpp"

#include <gtest/gtest.h>

#include "battle/hero/hero.hpp"
#include "core/levels.hpp"
#include "engine/ui/image.hpp"
#include "playtest/shortcuts.hpp"

namespace core {
namespace {

/// What one drawn frame shows of a change of scene.
struct Frame {
  float cover, bar, progress;
  bool loading;
  std::string scene;
};

/// Changes scene through the loading screen, and gives each frame until the screen is gone.
std::vector<Frame> watchChange(playtest::Driver& driver, std::string_view scene) {
  // The screen exists once a scene has been entered through the driver, so callers must do that
  // first.
  LoadingControl& screen = *LoadingControl::Instance;
  const engine::Image& bar = screen.object().findChild("Fill")->get<engine::Image>();
  engine::World& world = driver.world();
  std::vector<Frame> frames;
  screen.goTo(scene);
  // Ten seconds is the limit, so a screen that never finishes fails the checks instead of hanging
  // the test.
  for (int step = 0; step < 10 * engine::Time::stepsPerSecond; ++step) {
    driver.step();
    // The step in which the screen stops is not recorded, so the last frame still belongs to the
    // fade.
    if (!screen.running()) break;
    frames.push_back(
        {screen.object().opacity, bar.fill, world.loadProgress(), world.loading(), world.sceneName()});
  }
  return frames;
}

TEST(LoadingScreen, AChangeOfSceneFadesInFillsItsBarEvenlyAndFadesOutOnRealTime) {
  const struct {
    const char* from;
    bool inBattle;
    std::string_view to;
    float timeScale;  ///< At the call: a won battle runs slowly.
  } cases[] = {{"the menu", false, sceneName({}), 1}, {"a won battle", true, scenes::menu, 0.2f}};
  std::size_t firstLength = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    playtest::Driver driver;
    c.inBattle ? playtest::enterLevel(driver, {}) : playtest::enterMenu(driver);
    driver.world().time().scale = c.timeScale;
    const std::vector<Frame> frames = watchChange(driver, c.to);
    ASSERT_FALSE(frames.empty());

    const auto shown = std::ranges::count_if(frames, [](const Frame& f) { return f.cover > 0; });
    EXPECT_GE(shown, engine::Time::stepsPerSecond * 8 / 10) << "on screen for 0.8 s at least";
    // The first case sets the length. The second runs at a time scale of 0.2 and would take about
    // five times as long if the screen followed game time.
    if (firstLength == 0) firstLength = frames.size();
    EXPECT_EQ(frames.size(), firstLength) << "no slower on slow time";

    EXPECT_LT(frames.front().cover, 0.1f) << "it comes in, not at once";
    EXPECT_LT(frames.back().cover, 0.1f) << "it goes, not at once";
    EXPECT_LT(frames.front().bar, 0.1f);
    constexpr float mostInAFrame = 0.1f;
    std::optional<std::size_t> swap;
    for (std::size_t i = 1; i < frames.size(); ++i) {
      const Frame &before = frames[i - 1], &now = frames[i];
      EXPECT_LE(std::abs(now.cover - before.cover), mostInAFrame) << "frame " << i;
      EXPECT_GE(now.bar, before.bar) << "frame " << i;
      EXPECT_LE(now.bar - before.bar, mostInAFrame) << "frame " << i;
      if (now.loading) {
        EXPECT_LE(now.bar, now.progress) << "the bar runs ahead of the load at frame " << i;
      }
      // Holds the first frame that has the new scene's name. It is at least 1, so the frame before
      // it can be read below.
      if (now.scene != before.scene) swap = i;
    }
    ASSERT_TRUE(swap) << "the scene never changed";
    EXPECT_EQ(frames[*swap].cover, 1) << "the new scene is first seen under the whole screen";
    EXPECT_EQ(frames[*swap - 1].bar, 1) << "and only once the bar is full";
    EXPECT_GT(frames.size() - *swap, 10u) << "the new scene fades into view";
    EXPECT_EQ(driver.world().sceneName(), c.to);
    EXPECT_FALSE(driver.world().loading());
    EXPECT_EQ(driver.errors(), 0);
  }
}

TEST(LoadingScreen, TheSceneThatIsLeftHearsNoBackKey) {
  playtest::Driver driver;
  playtest::enterMenu(driver);
  driver.tap("MenuControl.ShowInven");
  driver.tap("HotPackMenuControl.Try");
  // On the offer it would close the offer, and take away the set that is to be tried.
  driver.press(engine::Key::escape);
  driver.waitForScene(scenes::tryOut);
  // The hero exists only if the change to the try-out scene went through despite the key.
  EXPECT_TRUE(battle::PlayerControl::Instance) << "the hero came, in the lent set";
  EXPECT_EQ(driver.errors(), 0);
}

TEST(LoadingScreen, ItsBarRunsEvenlyButNeverAheadOfTheLoad) {
  const LoadingFade fade{.in = 0.25f, .fill = 0.6f, .out = 0.3f};
  const struct {
    float shown, progress, bar;
  } cases[] = {
      {0, 0, 0}, {0.3f, 1, 0.5f}, {0.6f, 1, 1}, {2, 1, 1}, {0.3f, 0.25f, 0.25f}, {5, 0.75f, 0.75f},
  };
  for (const auto& c : cases) {
    // The bar is the smaller of the time's share and the load's progress. After 0.3 s of 0.6 s
    // with the load done it is 0.5, and after 5 s with the load at 0.75 it stays at 0.75.
    EXPECT_NEAR(loadingFill(fade, c.shown, c.progress), c.bar, 1e-3f) << c.shown << " s, " << c.progress;
  }
  EXPECT_EQ(loadingFill({}, 0, 0.5f), 0.5f) << "with no time of its own, the bar is the load's";
}

}  // namespace
}  // namespace core
