/*
 * Draws scenes into an offscreen window and compares pixels read back from a saved picture, and
 * checks batching, particles and the choice of atlas size without reading pixels. The camera size
 * of 3.6 is half the height, so in a 720 pixel window one world unit is 100 pixels and world and
 * canvas positions can be compared directly.
 */
#include <SDL_image.h>

#include "engine/probe.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/compose.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "platform/desktop/window.hpp"

namespace engine {
namespace {

using Drawing = support::Stage;
using Rgb = std::array<int, 3>;

TEST_F(Drawing, DepthTintsMasksAndFillsReachThePixels) {
  make(R"(
children:
  camera: {Camera: {size: 3.6, background: "#000040"}}
  near: {position: [-4, 0, -1], scale: 10, SpriteRenderer: {sprite: ui/kit/white, color: "#ff0000"}}
  far: {position: [-4, 0, 1], scale: 20, SpriteRenderer: {sprite: ui/kit/white, color: "#00ff00"}}
  glow: {position: [-2, 0], scale: 10, SpriteRenderer: {sprite: ui/kit/white, color: "#800000", additive: true}}
  flashed: {rig: hero/squire, position: [0, -1], Rig: {dark: white}}
  canvas:
    Canvas: {}
    children:
      clock: {position: [200, 0], size: 100, Image: {sprite: ui/kit/white, fill: 0.75, fillMode: clockwise}}
      barred: {position: [550, 0], size: 60, Image: {sprite: ui/kit/white}, Button: {interactable: false, disabledTint: "#ff0000"}}
      mask: {position: [400, 0], size: 40, Mask: {}, children: {inner: {size: 100, Image: {sprite: ui/kit/white}}}})");
  const support::TemporaryFolder folder;
  // Declared before the renderer, so the window outlives it.
  const auto window = platform::Window::offscreen({1280, 720});
  Renderer renderer;
  renderer.draw(world());
  renderer.save(folder / "frame.png");
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(
      IMG_Load((folder / "frame.png").c_str()), SDL_FreeSurface);
  // Takes x and y from the centre with y upwards, while the picture's rows run down from the top:
  // at(-400, 60) reads column 240, row 300. It relies on four bytes a pixel with red first.
  const auto at = [&](int x, int y) {
    const auto* pixel = static_cast<const std::uint8_t*>(frame->pixels) +
                        std::ptrdiff_t{360 - y} * frame->pitch + std::ptrdiff_t{640 + x} * 4;
    return Rgb{pixel[0], pixel[1], pixel[2]};
  };
  const Rgb background{0, 0, 64}, white{255, 255, 255};
  // The far square is larger and listed later, so only depth can put red in front here; 60 pixels
  // up, past the near one, green shows.
  EXPECT_EQ(at(-400, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(-400, 60), (Rgb{0, 255, 0}));
  // Additive colour is summed with the background: 128 red onto 64 blue.
  EXPECT_EQ(at(-200, 0), (Rgb{128, 0, 64}));
  EXPECT_EQ(at(0, 0), white);
  EXPECT_EQ(at(225, 25), white);
  EXPECT_EQ(at(175, -25), white);
  // Three quarters clockwise from the top leave out the upper left one.
  EXPECT_EQ(at(175, 25), background);
  EXPECT_EQ(at(415, 0), white);
  // Still within the inner picture, which reaches 450, but outside the mask, which ends at 420.
  EXPECT_EQ(at(430, 0), background);
  EXPECT_EQ(at(550, 0), (Rgb{255, 0, 0})) << "a button shades its own picture";
}

TEST_F(Drawing, TexturesShareBatchesUnlessThatWouldChangeThePicture) {
  Object& canvas = make(R"(
Canvas: {}
children:
  cell${i}:
    repeat: [-5, 5]
    position: ["${i}00", 0]
    size: 60
    Image: {sprite: ui/kit/card}
    Text: {text: "7"}
  cover: {active: false, size: 60, Image: {sprite: ui/kit/card}})");
  DrawList list;
  GlyphCache glyphs;
  compose(world(), list, glyphs);
  // The cells lie 1000 apart and do not overlap, so both cards can go in one batch and both texts
  // in another.
  EXPECT_EQ(list.batches().size(), 2u);
  canvas.findChild("cover")->setActive(true);
  compose(world(), list, glyphs);
  // The cover comes after the texts and adds a batch although it shares the cards' sprite. A count
  // of 3 and not 5 also shows that compose starts the list afresh.
  EXPECT_EQ(list.batches().size(), 3u);
}

TEST_F(Drawing, ParticlesRunOutAndLeaveTheGamesDrawsAlone) {
  // A copy of the generator from before the particles: both give the same number at the end only
  // if the particles drew nothing from the world's own.
  Random untouched = world().random();
  auto& sparks =
      make("ParticleSystem: {sprite: effects/common/dot, burst: 5, rate: 30, duration: 0.5, life: 0.5}")
          .get<ParticleSystem>();
  // The last particle may start at 0.5 seconds and live for 0.5, so all is over after 60 steps: 50
  // are too few, 65 enough.
  step(50);
  EXPECT_TRUE(sparks.isPlaying());
  step(15);
  EXPECT_FALSE(sparks.isPlaying());
  EXPECT_EQ(world().random().range(0, 1 << 30), untouched.range(0, 1 << 30));
}

TEST_F(Drawing, ASpriteDrawnInPartsLeavesThePictureAsItWas) {
  auto& pillars = make("SpriteRenderer: {sprite: tower/backdrop/pillars}").get<SpriteRenderer>();
  make("Camera: {size: 3.6, background: black}");
  // With a single part both pictures would be drawn alike and the comparison would show nothing.
  ASSERT_GT(pillars.sprite->parts.size(), 1u) << "the art is clear between its pillars";
  const support::TemporaryFolder folder;
  const auto window = platform::Window::offscreen({1280, 720});
  Renderer renderer;
  const auto picture = [&](const std::string& name) {
    renderer.draw(world());
    renderer.save(folder / name);
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(IMG_Load((folder / name).c_str()),
                                                                    SDL_FreeSurface);
  };
  const auto inParts = picture("parts.png");
  // A local copy, so the shared sprite keeps its parts; it has to live until the second picture is
  // drawn.
  Sprite whole = *pillars.sprite;
  whole.parts.clear();
  pillars.sprite = &whole;
  const auto drawnWhole = picture("whole.png");
  // The seams between parts may round a texture coordinate the other way, but nothing more.
  const auto* a = static_cast<const std::uint8_t*>(inParts->pixels);
  const auto* b = static_cast<const std::uint8_t*>(drawnWhole->pixels);
  int worst = 0, differing = 0;
  for (std::ptrdiff_t i = 0; i < std::ptrdiff_t{inParts->h} * inParts->pitch; ++i) {
    worst = std::max(worst, std::abs(a[i] - b[i]));
    // Counts bytes and not pixels, so one pixel can add several.
    differing += a[i] != b[i];
  }
  EXPECT_LE(worst, 1);
  EXPECT_LT(differing, 100);
}

TEST(AtlasPage, AWindowTakesTheSmallestSizeThatIsSharpInIt) {
  AtlasPage page;
  page.sizes = {{1, 1920, 1080, 3, {}}, {2.f / 3, 1280, 720, 2, {}}};
  // A little enlargement is accepted: 0.68 is only 2 percent above two thirds and keeps the
  // smaller size, while 0.75 takes the full one. Beyond the largest size, as at 1.5, the largest
  // is used.
  const std::pair<float, float> cases[] = {{0.5f, 2.f / 3}, {2.f / 3, 2.f / 3}, {0.68f, 2.f / 3}, {0.75f, 1},
                                           {1, 1},          {1.5f, 1}};
  for (const auto& [scale, chosen] : cases) EXPECT_EQ(page.sizeFor(scale).scale, chosen) << scale;
}

}  // namespace
}  // namespace engine
