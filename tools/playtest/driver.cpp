/*
 * Owns a game, gives it devices that the driver controls, and moves it on frame by frame. Input is
 * posted to the world and takes part in the frames stepped after it; what a player could see or
 * reach is read back by walking the stage. Callers count pixels from the top left while the
 * world's screen counts from the bottom left, so y is flipped on the way in and on the way out.
 * All waiting is built on step(), which keeps the clock and the game together. The window and the
 * renderer are made at the first draw.
 */
#include "playtest/driver.hpp"

#include <glm/common.hpp>

#include "core/dates.hpp"
#include "core/loading_screen.hpp"
#include "engine/base/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointers.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"
#include "platform/desktop/window.hpp"

namespace playtest {
namespace {

using engine::Rect;
using Phase = engine::PointerEvent::Phase;

platform::TimePoint startTime(const std::string& text) {
  const auto time = core::parseDate(text, core::Zone::utc);
  if (!time) throw std::runtime_error("'" + text + "' is not a time such as 2026-03-05T07:08:09Z");
  return *time;
}

std::filesystem::path makeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "ashen-playtest-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so the string must be mutable and afterwards
  // holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a temporary folder");
  return pattern;
}

Area fromTopLeft(Rect rect, const engine::World& world) {
  // The top edge is max.y, so that is the one to flip: on a screen 720 high, a box from y 600 to
  // 700 gets y 20 and height 100.
  return {rect.min.x, world.screen().y - rect.max.y, rect.size().x, rect.size().y};
}

/// Where a text is on the screen; none if it is faded out, masked away or off the screen.
std::optional<Rect> placeOnScreen(const engine::Text& text) {
  const engine::World& world = text.world();
  Rect place = text.object().matrix().project(text.textBox());
  // Below a canvas the object's matrix already leads to the screen. A text without one stands in
  // the world and has to go through the camera as well.
  if (!text.object().findInParents<engine::Canvas>() && world.camera)
    place = world.camera->matrix().project(place);
  Rect shown{{0, 0}, world.screen()};
  // Starts at the text itself and goes up to the root. One transparent ancestor hides it, and each
  // mask cuts the visible part down further.
  for (const engine::Object* above = &text.object(); above; above = above->parent()) {
    if (above->opacity <= 0) return std::nullopt;
    if (above->find<engine::Mask>()) shown = shown.within(above->worldBox());
  }
  // A text that shows only in part is returned with its whole box, not the part that is cut out.
  return place.overlaps(shown) ? std::optional(place) : std::nullopt;
}

// The slash in front keeps whole path parts together: a path ending in "/Panel/Close" answers to
// "Panel/Close" and "Close", but not to "lose". A call with the argument 1 answers to its bare
// name and to the name followed by "(1)".
bool isCalled(const ControlInfo& control, std::string_view name) {
  return control.path.ends_with("/" + std::string(name)) ||
         std::ranges::any_of(control.calls, [&](const auto& call) {
           return call == name || (control.argument && call + "(" + *control.argument + ")" == name);
         });
}

}  // namespace

// Members are built in this order and destroyed in reverse, so the window is there for the whole
// life of the renderer. Keep the window first.
struct Driver::Screen {
  explicit Screen(glm::ivec2 pixels) : window(platform::Window::offscreen(pixels)), size(pixels) {}

  std::unique_ptr<platform::Window> window;
  glm::ivec2 size;
  engine::Renderer renderer;
};

Driver::Driver() : Driver(Options{}) {}

Driver::Driver(Options options)
    : clock(startTime(options.now)),
      options_(std::move(options)),
      ownsFolder_(options_.dataFolder.empty()),
      errorsBefore_(engine::log::errorCount()) {
  if (ownsFolder_) options_.dataFolder = makeTemporaryFolder();
  restart();
}

// The game goes before its folder, so whatever it does while closing still finds the folder there.
// A folder that the caller named is kept. The error code stops remove_all from throwing, which in
// a destructor would end the program.
Driver::~Driver() {
  screen_.reset();
  game_.reset();
  std::error_code ignored;
  if (ownsFolder_) std::filesystem::remove_all(options_.dataFolder, ignored);
}

void Driver::restart() {
  screen_.reset();
  // Ends the old game before the new one is built. The assignment below alone would have both
  // alive for a moment, on the same data folder. The clock keeps its time, as only the constructor
  // sets it.
  game_.reset();
  game_ = std::make_unique<app::Game>(
      app::Game::Options{options_.dataFolder, options_.configuration, {options_.seed, options_.size}},
      app::Devices{clock, audio, notifier, links, haptics, network});
}

void Driver::resize(glm::ivec2 size) {
  // Remembered as well as applied, since restart() and draw() read the size from the options.
  options_.size = size;
  world().setScreen(size);
}

void Driver::step(int frames) {
  constexpr platform::Seconds frame{1.0 / engine::Time::stepsPerSecond};
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the game plays the frame at its new time. A count of zero or less
    // plays nothing.
    clock.advance(frame);
    game_->online().keepPace(frame);
    game_->step();
  }
}

void Driver::wait(float seconds) {
  // Rounds to the nearest whole frame, so a wait of less than half a frame plays none.
  step(static_cast<int>(std::lround(seconds * engine::Time::stepsPerSecond)));
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the time limit. If it holds already, no frame is played, and it
  // gets a last test after the final frame.
  for (float waited = 0; !condition(); waited += engine::Time::step) {
    if (waited >= seconds) return false;
    step();
  }
  return true;
}

void Driver::waitForScene(std::string_view name) {
  // The name alone isn't enough: the scene may still be loading, or the loading screen may still
  // be running over it.
  const auto arrived = [&] {
    const core::LoadingControl* loading = core::LoadingControl::Instance;
    return world().sceneName() == name && !world().loading() && !(loading && loading->running());
  };
  if (!waitUntil(arrived))
    throw std::runtime_error(fmt::format("the scene is {}, not {}", world().sceneName(), name));
}

void Driver::tap(float x, float y) {
  // Down and up each get a frame of their own, so the game sees a press and then a release.
  for (const Phase phase : {Phase::down, Phase::up}) {
    touch(engine::PointerEvent::mouse, phase, x, y);
    step();
  }
}

void Driver::tap(std::string_view control) {
  // A control that is still sliding in would slip from under the finger.
  std::optional<ControlInfo> found;
  const auto settled = [&] {
    // Keeps the new finding and compares it with that of the frame before. Moves of 0.4 across and
    // 0.3 down add up to 0.7, under one pixel, and count as still. The first test has nothing to
    // compare with, so at least one frame is always played.
    const auto before = std::exchange(found, findControl(control));
    return found && before &&
           std::abs(found->area.x - before->area.x) + std::abs(found->area.y - before->area.y) < 1;
  };
  // The result is left unused on purpose: a control that still moves when the time is up is tapped
  // where it was last seen. Only one that the last test didn't find is an error.
  waitUntil(settled, 6);
  if (!found) {
    std::string others;
    for (const ControlInfo& other : controls())
      others += "\n  " + other.path + (other.calls.empty() ? "" : " " + other.calls[0]);
    throw std::runtime_error(fmt::format("'{}' can't be tapped; these can:{}", control, others));
  }
  tap(found->area.x + found->area.w / 2, found->area.y + found->area.h / 2);
}

void Driver::touch(int finger, Phase phase, float x, float y) {
  world().input().post(engine::PointerEvent{finger, phase, {x, world().screen().y - y}});
}

void Driver::key(engine::Key key, bool down) { world().input().post(engine::KeyEvent{key, down}); }

void Driver::press(engine::Key which) {
  for (const bool down : {true, false}) {
    key(which, down);
    step();
  }
}

void Driver::type(std::string text) { world().input().post(engine::TextEvent{std::move(text)}); }

std::vector<ControlInfo> Driver::controls() {
  std::vector<ControlInfo> found;
  for (const engine::Control* control : world().stage().findAll<engine::Control>()) {
    if (!control->running() || !control->interactable) continue;
    const engine::Calls calls = control->calls();
    const bool isField = dynamic_cast<const engine::TextField*>(control) != nullptr;
    const Rect box = control->object().worldBox();
    // Leaves out controls that do nothing when tapped, and those whose centre belongs to another
    // control, for example under a popup.
    if ((calls.empty() && !isField) || world().pointers().controlAt(box.center()) != control) continue;
    ControlInfo& info =
        found.emplace_back(ControlInfo{control->object().path(), {}, {}, isField, fromTopLeft(box, world())});
    for (const engine::Call& call : calls) {
      info.calls.push_back(call.name());
      // Only the first argument among the calls is kept.
      if (call.argument() && !info.argument) info.argument = call.argument()->text;
    }
  }
  return found;
}

std::optional<ControlInfo> Driver::findControl(std::string_view control) {
  // If several controls answer to the name, the first in the stage's order wins. The list is a
  // temporary, so its entry can be moved out.
  for (ControlInfo& info : controls()) {
    if (isCalled(info, control)) return std::move(info);
  }
  return std::nullopt;
}

std::vector<TextInfo> Driver::texts() {
  std::vector<TextInfo> found;
  for (const engine::Text* text : world().stage().findAll<engine::Text>()) {
    if (!text->running() || text->text().empty()) continue;
    const auto place = placeOnScreen(*text);
    if (place)
      found.push_back({text->object().path(), text->text(), text->overflows(), fromTopLeft(*place, world())});
  }
  return found;
}

bool Driver::shows(std::string_view words) {
  // The words must stand in one text, in the same case; they are not found across two.
  return std::ranges::any_of(texts(),
                             [&](const TextInfo& info) { return info.text.find(words) != info.text.npos; });
}

void Driver::draw() {
  // The window only ever grows, on each axis by itself, so going back to a smaller size doesn't
  // rebuild it. After 1280x720 and then 720x1280 it is 1280x1280.
  const glm::ivec2 needed = screen_ ? glm::max(screen_->size, options_.size) : options_.size;
  if (!screen_ || needed != screen_->size) {
    screen_.reset();
    screen_ = std::make_unique<Screen>(needed);
  }
  screen_->renderer.draw(world());
  engine::Renderer::finish();
}

void Driver::shot(const std::filesystem::path& file) {
  draw();
  screen_->renderer.save(file);
}

int Driver::drawCalls() const { return screen_ ? screen_->renderer.drawCalls() : 0; }

// The log counts for the whole process, so errors of another driver that lives at the same time
// are included.
int Driver::errors() const { return engine::log::errorCount() - errorsBefore_; }

}  // namespace playtest
