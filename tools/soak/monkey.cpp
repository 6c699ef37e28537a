/*
 * Plays the game by chance until a budget of frames is spent. Each turn of play makes one weighted
 * random act, which taps, touches, uses a key or disturbs the surroundings, and then steps the
 * game. The draws here come from the one random_, so an added or reordered draw changes all that
 * follows for a seed. prepareRichPlayer works apart from the monkey: it fills a save through the
 * settings and the menu, then restarts the driver.
 */
#include "monkey.hpp"

#include "core/keys.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

namespace soak {

using engine::Key;
using Phase = engine::PointerEvent::Phase;

void Monkey::play(long frames) {
  while (frames > 0) {
    // Taken before act, so that frames passing inside it, as in the wait of tapAControl, count
    // too. With 100 left and a turn from frame 500 to 512, 88 remain; the last turn may overshoot.
    const auto before = driver_.world().time().frame;
    act();
    driver_.step(oneIn(30) ? random_.range(60, 400) : random_.range(1, 12));
    frames -= driver_.world().time().frame - before;
    if (driver_.world().quitRequested() || oneIn(3000)) driver_.restart();
  }
}

void Monkey::act() {
  const int roll = random_.range(0, 100);
  if (roll < 55) return tapAControl();
  if (roll < 65) return touchAnywhere();
  if (roll < 97) return useAKey();
  disturb();
}

void Monkey::tapAControl() {
  const std::vector<playtest::ControlInfo> controls = driver_.controls();
  if (controls.empty()) {
    constexpr int patience = 60;
    // Counts empty tries in a row, and a scene with any control resets it. The first sixty only
    // wait; the 61st throws and so ends play.
    if (++triesWithoutControls_ > patience) {
      throw std::runtime_error("nothing can be tapped in the scene " + driver_.world().sceneName());
    }
    return driver_.wait(0.5f);
  }
  triesWithoutControls_ = 0;
  const playtest::ControlInfo& control = random_.pick(controls);
  // Left to chance, he would pause and leave every battle long before its end.
  if (control.path.ends_with("pausebt") && !oneIn(20)) return;
  driver_.tap(control.area.x + control.area.w / 2, control.area.y + control.area.h / 2);
  static const std::array<const char*, 5> typed{"ash@example.org", "embers123", "<size=400>", " ",
                                                "\xff\xc3é"};
  if (control.isField) driver_.type(random_.pick(typed));
}

void Monkey::touchAnywhere() {
  constexpr std::array phases{Phase::down, Phase::move, Phase::up, Phase::up};
  const engine::Vec2 screen = driver_.world().screen();
  const int finger = random_.range(0, 3);
  const Phase phase = random_.pick(phases);
  // Drawn in its own statement because C++ leaves the order of evaluating arguments open: two
  // draws inside the call could swap x and y between compilers.
  const float x = random_.range(0.f, screen.x);
  driver_.touch(finger, phase, x, random_.range(0.f, screen.y));
}

void Monkey::useAKey() {
  // Repeated entries are weights: right and space each fill 2 of the 13 places.
  constexpr std::array keys{Key::left, Key::right, Key::right, Key::up,  Key::space, Key::space,    Key::z,
                            Key::x,    Key::c,     Key::v,     Key::tab, Key::enter, Key::backspace};
  if (oneIn(40)) return driver_.press(Key::escape);
  const Key key = random_.pick(keys);
  driver_.key(key, oneIn(2));
}

void Monkey::disturb() {
  // In seconds, so 9e4 is 25 hours, just past a day, and the negative ones turn the clock back.
  constexpr std::array<double, 7> jumps{61, 1900, 9e4, 3e6, -70, -9e4, -4e7};
  constexpr std::array<glm::ivec2, 4> shapes{{{1280, 720}, {1024, 768}, {2520, 1080}, {640, 400}}};
  switch (random_.range(0, 4)) {
    case 0:
      return driver_.clock.advance(platform::Seconds{random_.pick(jumps)});
    case 1:
      // Drops the network one time in four and otherwise brings it up, so a later draw can end an
      // outage.
      driver_.network.up = !oneIn(4);
      return;
    case 2:
      return driver_.resize(random_.pick(shapes));
    default:
      return driver_.game().setPaused(oneIn(4));
  }
}

void prepareRichPlayer(playtest::Driver& driver) {
  using namespace core::keys;
  // Comes first, so that the amounts below win over whatever it writes to the same keys.
  playtest::prepareVeteran(driver, 40);
  platform::Settings& settings = driver.settings();
  for (const FloatKey& key : {gold, gem}) settings.set(key, 5e7f);
  for (const FloatKey& key : {attacks, shields, healths}) settings.set(key, 40);
  for (const IntKey& key : {skillpoint, countspin, powerupAttack, powerupDefense, powerupHealths, autoplay}) {
    settings.set(key, 50);
  }
  for (const IntKey& key : {unlocklevelnormal, unlocklevelhard}) settings.set(key, core::levelsPerMode);
  settings.set(stamina, 5000);

  playtest::enterMenu(driver);
  constexpr int itemsOfEachKind = 6;
  const auto& generator = *equipment::CreateGearControl::Instance;
  // Both ends are included, and each kind gets six pieces, models 0 to 5.
  for (int kind = equipment::kind::weapon; kind <= equipment::kind::wing; ++kind) {
    for (int model = 0; model < itemsOfEachKind; ++model) {
      equipment::AddGearControl::AddGear(generator.CreateGear(model, kind, generator.anyRarity, model));
    }
  }
  driver.restart();
}

}  // namespace soak
