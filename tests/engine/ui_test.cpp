/*
 * Lays out small canvases, posts touches, keys and text to the input, and checks boxes, values and
 * what the controls called. A probe on each canvas records the calls that controls make by name,
 * so a test reads them as one ordered text. Posted input is handled by a step, so the checks come
 * after one.
 */
#include "engine/probe.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

struct Interface : support::Stage {
  /// A canvas called "ui" with a probe and these children.
  Object& canvas(const std::string& children) {
    Object& root = make("Canvas: {}\nProbe: {}\nchildren:" + children);
    root.name = "ui";
    // Lays the canvas out once before a test measures or touches it.
    step();
    return root;
  }
  /// At a point from the middle of the screen.
  void touch(int finger, Phase phase, Vec2 point) {
    world().input().post(PointerEvent{finger, phase, point + world().screen() / 2.f});
  }
  void tap(Vec2 point) {
    touch(0, Phase::down, point);
    touch(0, Phase::up, point);
    step();
  }
};

TEST_F(Interface, AnchorsFollowTheScreensShape) {
  Object& root = canvas(R"(
  corner: {anchor: top-right, pivot: top-right, position: [-10, -10], size: 100}
  frame: {anchor: stretch, size: [-40, -40]})");
  // The canvas scale comes out at 2 here: 10 units of margin become 20 pixels and a size of 100
  // becomes 200, so the corner spans 3140 to 3340. The frame's -40 is shared by both sides, 20
  // units or 40 pixels each.
  world().setScreen({3360, 1440});
  step();
  EXPECT_EQ(root.findChild("corner")->worldBox(), (Rect{{3140, 1220}, {3340, 1420}}));
  EXPECT_EQ(root.findChild("frame")->worldBox(), (Rect{{40, 40}, {3320, 1400}}));
}

TEST_F(Interface, FingersHoldSlideAndAreBlocked) {
  Object& root = canvas(R"(
  ${name}:
    repeat: [{name: left, x: -200}, {name: right, x: -100}]
    position: [$x, 0]
    size: 100
    Button: {slides: true, onPress: 'Probe.note(+${name})', onRelease: 'Probe.note(-${name})'}
  fire: {position: [200, 0], size: 100, Button: {onClick: Probe.note(fire)}}
  popup: {anchor: stretch, active: false, Blocker: {}})");
  // Finger 1 holds left while finger 0 clicks elsewhere, then slides over the shared edge at -150,
  // which releases one button and presses the other without lifting.
  touch(1, Phase::down, {-200, 0});
  tap({200, 0});
  touch(1, Phase::move, {-100, 0});
  step();
  EXPECT_EQ(Probe::take(), "ui:+left ui:fire ui:-left ui:+right");

  root.findChild("right")->setActive(false);
  touch(2, Phase::down, {200, 0});
  touch(2, Phase::up, {400, 0});
  step();
  EXPECT_EQ(Probe::take(), "ui:-right") << "a hidden button lets go, and a finger that left does not click";

  root.findChild("popup")->setActive(true);
  tap({200, 0});
  EXPECT_EQ(Probe::take(), "");
}

TEST_F(Interface, AListScrollsUnderItsMaskInsteadOfClicking) {
  Object& root = canvas(R"(
  list:
    size: [200, 200]
    Mask: {}
    ScrollView: {content: rows}
    children:
      rows:
        anchor: stretch-top
        pivot: top
        Layout: {columns: 1, fit: true}
        children:
          row${i}: {repeat: [1, 6], size: [200, 100], Button: {onClick: 'Probe.count(${i})'}})");
  // Six rows of 100 lie in a window that spans -100 to 100. The second tap falls on row 3, which
  // the mask hides, so it reaches nothing.
  tap({0, 50});
  tap({0, -150});
  EXPECT_EQ(Probe::take(), "ui:1");
  touch(0, Phase::down, {0, -90});
  // The drag goes far past the end. Within 60 steps the list settles with row 6 at its bottom
  // edge, which puts row 5 under the last tap.
  touch(0, Phase::move, {0, 900});
  step();
  touch(0, Phase::up, {0, 50});
  step(60);
  EXPECT_NEAR(root.findChild("row6")->worldBox().min.y, root.findChild("list")->worldBox().min.y, 0.1f);
  tap({0, 50});
  EXPECT_EQ(Probe::take(), "ui:5");
}

TEST_F(Interface, OnlyThePlayerMakesTogglesAndSlidersCall) {
  Object& root = canvas(R"(
  toggle: {size: 50, Toggle: {onChange: Probe.note(toggled)}}
  slider: {position: [0, 100], size: [200, 40], Slider: {onChange: Probe.note(slid)}})");
  auto& toggle = root.findChild("toggle")->get<Toggle>();
  auto& slider = root.findChild("slider")->get<Slider>();
  toggle.setOn(true);
  slider.setValue(1);
  tap({0, 0});
  // The slider spans -100 to 100, so a touch at -50 gives 50 / 200 = 0.25.
  tap({-50, 100});
  EXPECT_EQ(Probe::take(), "ui:toggled ui:slid");
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
}

TEST_F(Interface, AFieldEditsWholeCharactersAndKeepsItsKeys) {
  Object& root = canvas(R"(
  field:
    size: [300, 50]
    TextField: {label: label, caret: caret, limit: 4, masked: true}
    children: {label: {Text: {align: left}}, caret: {}})");
  tap({140, 0});
  Input& input = world().input();
  // The line break is dropped and the limit of 4 leaves aéîz. Left puts the caret before z,
  // backspace removes the two-byte î whole, and < takes its place.
  input.post(TextEvent{"aé\nîzzz"});
  for (const Key key : {Key::left, Key::backspace}) input.post(KeyEvent{key, true});
  input.post(TextEvent{"<"});
  step();
  EXPECT_EQ(root.findChild("field")->get<TextField>().text(), "aé<z");
  EXPECT_EQ(root.findChild("label")->get<Text>().text(), "••••");
  EXPECT_FALSE(input.held(Key::left));
}

TEST_F(Interface, TextObeysTagsOnlyWhenItIsRichAndWrapsOrShrinksToFit) {
  Object& root = canvas(R"(
  free: {Text: {size: 20}}
  wrapped: {size: [100, 60], Text: {size: 20, wrap: true, text: one two three four}}
  shrunk: {size: [100, 30], Text: {size: 30, minSize: 16, text: Campaign}})");
  auto& text = root.findChild("free")->get<Text>();
  const auto width = [&](std::string_view words) {
    text.setText(words);
    return text.textSize().x;
  };
  EXPECT_EQ(width("<color=green >ab</color></size>"), width("ab"));
  EXPECT_FLOAT_EQ(width("<size=40>ab</size>"), 2 * width("ab"));
  EXPECT_GT(width("<sprite=1>"), 20);
  // An unknown colour, an invalid UTF-8 byte and an unclosed tag in one string.
  EXPECT_GT(width("<color=nonsense>\xff<size=1e9"), 200) << "malformed tags are text";
  text.setLiteral("<size=40>ab</size>");
  // Obeyed, the tag would give a line of size 40, taller than 25.
  EXPECT_LT(text.textSize().y, 25);

  auto& wrapped = root.findChild("wrapped")->get<Text>();
  EXPECT_FALSE(wrapped.overflows());
  wrapped.setText("one two three four five six seven");
  EXPECT_TRUE(wrapped.overflows());
  EXPECT_FALSE(root.findChild("shrunk")->get<Text>().overflows());
}

}  // namespace
}  // namespace engine
