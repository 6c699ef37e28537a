#pragma once

#include <functional>
#include <optional>

#include "app/game.hpp"
#include "engine/audio/audio_device.hpp"

namespace playtest {

/// Pixels from the top left, as in a screenshot.
struct Area {
  float x, y, w, h;
};

struct ControlInfo {
  std::string path;
  std::vector<std::string> calls;  ///< "MenuControl.Campain"
  std::optional<std::string> argument;
  bool isField;
  Area area;
};

struct TextInfo {
  std::string path, text;
  bool overflows;
  Area area;
};

/// Runs the real game without a window, on a virtual clock, and acts only as a player can.
/// What it is asked to do and can't, it throws for.
class Driver {
 public:
  struct Options {
    std::filesystem::path dataFolder;  ///< With none, a new one that goes with the driver.
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    std::string now = "2026-03-05T07:08:09Z";
    platform::Configuration configuration;
  };

  Driver();
  explicit Driver(Options options);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  void step(int frames = 1);
  void wait(float seconds);
  /// Steps until the condition holds, for at most that many seconds; false if it never did.
  bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Until that scene has loaded and the loading screen is gone.
  void waitForScene(std::string_view name);
  /// Quits, and starts the game anew on the same data folder.
  void restart();
  void resize(glm::ivec2 size);

  void tap(float x, float y);
  /// Taps a control, named by a call ("MenuControl.Campain", "MenuControl.UpgreadBt(1)") or by the end of its
  /// path
  /// ("Panel/Close"). It waits a few seconds for one to come within reach.
  void tap(std::string_view control);
  void touch(int finger, engine::PointerEvent::Phase phase, float x, float y);
  void key(engine::Key key, bool down);
  /// Down, one frame, up, one frame.
  void press(engine::Key key);
  void type(std::string text);

  /// Each control that a tap at its centre would reach now.
  std::vector<ControlInfo> controls();
  std::optional<ControlInfo> findControl(std::string_view control);
  /// Each text on the screen, also those under a popup.
  std::vector<TextInfo> texts();
  /// Whether a text on the screen contains these words.
  bool shows(std::string_view words);

  /// Draws the current frame, and waits until that is done.
  void draw();
  void shot(const std::filesystem::path& file);
  int drawCalls() const;
  /// Errors logged since this driver was made.
  int errors() const;

  app::Game& game() { return *game_; }
  engine::World& world() { return game_->world(); }
  platform::Settings& settings() { return game_->settings(); }

  platform::VirtualClock clock;
  platform::SwitchedNetwork network;
  engine::SilentAudio audio;
  platform::RecordedNotifier notifier;
  platform::RecordedLinks links;
  platform::CountedHaptics haptics;

 private:
  struct Screen;

  Options options_;
  bool ownsFolder_;
  int errorsBefore_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<Screen> screen_;  ///< Made only to draw.
};

}  // namespace playtest
