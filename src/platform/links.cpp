/*
 * Passes an address on to `show` only if it parses as a web address.
 */
#include "platform/links.hpp"

#include "engine/base/log.hpp"
#include "platform/desktop/launch.hpp"
#include "platform/web_address.hpp"

namespace platform {

bool Links::open(const std::string& address) {
  if (WebAddress::parse(address)) return show(address);
  engine::log::warning("\"{}\" is no web address, and was not opened", address);
  return false;
}

// True means that `xdg-open` started, not that a page appeared.
bool DesktopLinks::show(const std::string& address) { return launch({"xdg-open", address}); }

}  // namespace platform
