#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/content.hpp"
#include "engine/scene/world.hpp"
#include "online/ads/house_ads.hpp"
#include "platform/ads/consent.hpp"
#include "platform/configuration.hpp"
#include "platform/dispatcher.hpp"
#include "platform/haptics.hpp"
#include "platform/links.hpp"
#include "platform/network.hpp"
#include "platform/online/online_services.hpp"
#include "platform/reminders.hpp"
#include "platform/safe_area.hpp"
#include "platform/settings.hpp"
#include "platform/storage/data_folder.hpp"

namespace app {

/// What differs between play in a window and play by a script.
struct Devices {
  platform::Clock& clock;
  engine::AudioDevice& audio;
  platform::Notifier& notifier;
  platform::Links& links;
  platform::Haptics& haptics;
  platform::Network& network;
  /// The device's own deliverer of reminders, if it has one; without it the game shows them while it runs.
  platform::DeviceReminders* deviceReminders = nullptr;
};

/// The assets, the baked atlases and the configuration that lie beside the running program.
std::unique_ptr<engine::Content> openContent();
platform::Configuration loadConfiguration();

/// One run of the game, from the title scene to the last flush. Whoever owns it steps it, and may draw its
/// world.
class Game {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    platform::Configuration configuration;
    engine::World::Options world;
  };

  /// Throws, with one line for the player, if the game can't start.
  Game(Options options, const Devices& devices);

  /// The first step opens the title scene.
  void step();
  void setPaused(bool paused);

  engine::World& world() { return world_; }
  platform::Settings& settings() { return settings_; }
  platform::OnlineServices& online() { return online_; }

 private:
  platform::Configuration configuration_;
  platform::DataFolder folder_;
  platform::Settings settings_;
  platform::Reminders reminders_;
  platform::Dispatcher dispatcher_;
  platform::SafeArea safeArea_;
  platform::OnlineServices online_;
  std::unique_ptr<engine::Content> content_;
  platform::NoConsentNeeded consent_;
  engine::World world_;
  online::HouseAds ads_;
};

/// Shows the player a message in a window of its own.
using MessageBox = std::function<void(const std::string& message)>;

/// Makes the game as `Game` does. When it can't start, its line for the player goes to the log and then into
/// `box`, for a game started from the desktop has no standard error that anybody sees; then it gives none.
std::unique_ptr<Game> startGame(Game::Options options, const Devices& devices, const MessageBox& box);

}  // namespace app
