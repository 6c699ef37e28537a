#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.hpp"
#include "platform/online/documents.hpp"
#include "platform/remote_settings.hpp"

namespace platform {

class Dispatcher;
class Network;

/// The clients of the one service: accounts, documents and remote settings.
class OnlineServices {
 public:
  struct Options {
    std::string server;  ///< Its address. With none, the service runs in this process.
    std::filesystem::path folder;
    std::chrono::milliseconds timeOut = std::chrono::seconds{10};
  };

  /// Throws, with a line for the player, at an address that cannot be used safely.
  OnlineServices(const Options& options, const Clock& clock, const Network& network, Dispatcher& dispatcher);
  ~OnlineServices();

  /// Once, as the game starts: fetches the remote settings and finishes a sign-out that was made offline.
  void start();

  /// For play on a virtual clock, before each step. It waits for the embedded service, so that a seed gives
  /// the same run; for a server it waits at most `step`, so that the game runs no faster than a real one.
  void keepPace(Seconds step);

 private:
  bool embedded_;
  std::unique_ptr<Connection> connection_;

 public:
  Accounts accounts;
  Documents documents{accounts};
  RemoteSettings remoteSettings;
};

}  // namespace platform
