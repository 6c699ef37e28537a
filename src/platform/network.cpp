/*
 * Judges from the device's network interfaces whether a server elsewhere could be reached; nothing
 * is sent to find out.
 */
#include "platform/network.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "platform/web_address.hpp"

namespace platform {
namespace {

bool isElsewhere(std::string_view server) {
  const auto address = WebAddress::parse(server);
  // A server that does not parse as an address, such as an empty one, counts as not elsewhere.
  return address && !address->isLoopback();
}

bool leadsOut(const ifaddrs& link) {
  const bool running = (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
  // An interface may be listed without an address, and one with only a link-layer address does not
  // count.
  return running && link.ifa_addr &&
         (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

DeviceNetwork::DeviceNetwork(std::string_view server) : needed_(isElsewhere(server)) {}

bool DeviceNetwork::reachable() const {
  ifaddrs* first = nullptr;
  if (!needed_ || getifaddrs(&first) != 0) return true;  // When in doubt, lock nothing.
  // Frees the whole list on either return.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (leadsOut(*link)) return true;
  }
  return false;
}

}  // namespace platform
