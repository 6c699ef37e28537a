/*
 * Builds one run of the game and drives it step by step. The constructor wires the devices, the
 * saved data and the online services into the world, and the first step starts the online services
 * and opens the title scene. Settings are flushed at every scene change and pause. If construction
 * throws, `startGame` turns the exception into a log line, a message box and a null pointer.
 */
#include "app/game.hpp"

#include "core/scenes.hpp"
#include "engine/base/log.hpp"
#include "platform/storage/settings_file.hpp"

namespace app {
namespace {

std::filesystem::path programFolder() {
  // On Linux this link names the running executable, so the assets are found whatever the working
  // directory is. It throws if the link can't be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

std::unique_ptr<engine::Content> openContent() {
  return std::make_unique<engine::Content>(programFolder() / "assets", programFolder() / "atlases");
}

platform::Configuration loadConfiguration() {
  return platform::Configuration::load(programFolder() / "assets" / "configuration.yaml");
}

// Members are built in the order in which the class declares them: `dispatcher_` before `online_`,
// `content_` before `world_`, `world_` before `ads_`. Each of these is handed to the later one, so
// the declarations must keep that order.
Game::Game(Options options, const Devices& devices)
    : configuration_(std::move(options.configuration)),
      folder_(std::move(options.dataFolder)),
      settings_(std::make_unique<platform::SettingsFile>(folder_ / "settings.db")),
      reminders_(devices.clock, devices.notifier, folder_ / "reminders.json", devices.deviceReminders),
      online_({configuration_.server, folder_.path()}, devices.clock, devices.network, dispatcher_),
      content_(openContent()),
      world_(*content_, devices.audio, options.world),
      ads_(world_) {
  world_.provide<platform::Clock>(devices.clock);
  world_.provide<platform::Links>(devices.links);
  world_.provide<platform::Haptics>(devices.haptics);
  world_.provide<platform::Network>(devices.network);
  world_.provide<platform::Configuration>(configuration_);
  world_.provide<platform::Settings>(settings_);
  world_.provide<platform::Reminders>(reminders_);
  world_.provide<platform::Dispatcher>(dispatcher_);
  world_.provide<platform::SafeArea>(safeArea_);
  world_.provide<platform::Accounts>(online_.accounts);
  world_.provide<platform::Documents>(online_.documents);
  world_.provide<platform::RemoteSettings>(online_.remoteSettings);
  world_.provide<platform::AdNetwork>(ads_);
  world_.provide<platform::Consent>(consent_);
  // The callback holds `this`, so a Game must stay at one address.
  world_.onSceneChange = [this] { settings_.flush(); };
}

void Game::step() {
  // An empty scene name marks the first step.
  if (world_.sceneName().empty()) {
    online_.start();
    world_.openScene(std::string(core::scenes::title));
  }
  // Queued work runs before the world's step, so that components meet its results in the same
  // step.
  dispatcher_.drain();
  world_.step();
  reminders_.poll();
}

void Game::setPaused(bool paused) {
  // The world hears of the pause first, so that settings changed in response are in the flush.
  world_.notifyPause(paused);
  if (paused) settings_.flush();
}

std::unique_ptr<Game> startGame(Game::Options options, const Devices& devices, const MessageBox& box) try {
  return std::make_unique<Game>(std::move(options), devices);
} catch (const std::exception& failure) {
  engine::log::error("{}", failure.what());
  box(failure.what());
  return nullptr;
}

}  // namespace app
