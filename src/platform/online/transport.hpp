#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>

#include "platform/web_address.hpp"
#include "server/protocol.hpp"

namespace platform {

/// The way to the service. It is used by one worker thread.
class Transport {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  virtual ~Transport() = default;
  /// Waits for the answer. None if there is none by the deadline, or by the time that `stop` is requested.
  virtual std::optional<server::Response> exchange(const server::Request& request, Deadline deadline,
                                                   std::stop_token stop) = 0;
};

/// To a service in this process, on a database that is opened at the first request.
std::unique_ptr<Transport> embeddedTransport(std::filesystem::path database);

/// To a served one, whose certificate is checked. Throws at plain http to another device.
std::unique_ptr<Transport> httpTransport(WebAddress server);

}  // namespace platform
