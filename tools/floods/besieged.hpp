#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/transport.hpp"

// What the floods share: the real server in a process of its own, the sockets of an attacker on many
// addresses of the loopback network, and a player who speaks through the game's own transport.
namespace floods {

/// The real ashen-vigil-server, started with so many descriptors, on a database of its own. Killed at the
/// end.
class BesiegedServer {
 public:
  BesiegedServer(const std::filesystem::path& folder, long descriptors,
                 std::vector<std::string> arguments = {});
  BesiegedServer(const BesiegedServer&) = delete;
  ~BesiegedServer();

  /// Such as "http://127.0.0.1:41234".
  const std::string& address() const { return address_; }
  int port() const;

  /// Resident memory now and at its highest, in MB, as the kernel tells them.
  struct Memory {
    double resident = 0, highest = 0;
  };
  Memory memory() const;

 private:
  pid_t process_ = 0;
  std::string address_;
};

/// A socket that connects without waiting, from `source` (any 127.x.y.z) to the loopback. -1 if it cannot.
int connectFrom(const std::string& source, int port);

/// Whether the server has closed the connection, or it failed.
bool isClosed(int socket);

/// A guest of the server, storing through the game's transport with the game's ten seconds.
class Player {
 public:
  /// Signs up. Throws if it cannot.
  explicit Player(const std::string& server);

  /// Whether the store was acknowledged, and how long it took.
  struct Store {
    bool done;
    int status;
    std::chrono::milliseconds took;
  };
  Store store(const std::string& dat);

 private:
  std::unique_ptr<platform::Transport> transport_;
  std::string id_, token_;
};

/// The median, the slowest and so on of some durations, in milliseconds.
std::string describe(std::vector<double> milliseconds);

}  // namespace floods
