#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An http or https address.
struct WebAddress {
  bool secure;
  std::string host;  ///< An IPv6 address comes without its brackets.
  int port;
  std::string path;  ///< All that follows the host and port.

  /// None for other schemes, and for text with white space, control characters or a user name in it.
  static std::optional<WebAddress> parse(std::string_view text);

  /// Whether the host is this device.
  bool isLoopback() const;
};

}  // namespace platform
