#pragma once

#include <string_view>

namespace platform {

/// Whether the device is online.
class Network {
 public:
  virtual ~Network() = default;
  virtual bool reachable() const = 0;
};

/// The device's own network. While the game needs none, because `server` is empty or on this device, it
/// counts as reachable.
class DeviceNetwork final : public Network {
 public:
  explicit DeviceNetwork(std::string_view server);
  bool reachable() const override;

 private:
  bool needed_;
};

/// A network that is up or down as it is told.
class SwitchedNetwork final : public Network {
 public:
  bool reachable() const override { return up; }

  bool up = true;
};

}  // namespace platform
