/*
 * Splits an address by cutting pieces off the front of a view: scheme, host, port, and whatever
 * remains as the path. Nothing is looked up on the network, and a piece that doesn't fit makes the
 * whole parse give none.
 */
#include "platform/web_address.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace platform {
namespace {

bool removePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Cuts off and gives what stands before the first of `ends`.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
  // Without any of the ends, find_first_of gives npos and all of the text is taken; otherwise the
  // end itself stays in text.
  const std::string_view taken = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(taken.size());
  return taken;
}

bool isHostLetter(unsigned char letter) {
  return std::isalnum(letter) || letter == '-' || letter == '.' || letter == '_' || letter == ':';
}

std::optional<int> parsePort(std::string_view text) {
  std::uint16_t port = 0;
  // The 16-bit type sets the upper bound: 65536 is out of range, while 80a is refused for the
  // letter left over.
  const auto [end, failure] = std::from_chars(text.begin(), text.end(), port);
  if (failure != std::errc{} || end != text.end() || port == 0) return std::nullopt;
  return port;
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char letter) { return letter <= ' '; })) return std::nullopt;
  const bool secure = removePrefix(text, "https://");
  if (!secure && !removePrefix(text, "http://")) return std::nullopt;

  std::string_view authority = takeUntil(text, "/?#");
  // Brackets let a host contain colons: [::1]:8080/x gives host ::1, port 8080 and path /x.
  const bool bracketed = removePrefix(authority, "[");
  const std::string_view host = takeUntil(authority, bracketed ? "]" : ":");
  if (bracketed && !removePrefix(authority, "]")) return std::nullopt;
  if (host.empty() || !std::ranges::all_of(host, isHostLetter)) return std::nullopt;

  std::optional<int> port = secure ? 443 : 80;
  if (!authority.empty()) port = removePrefix(authority, ":") ? parsePort(authority) : std::nullopt;
  if (!port) return std::nullopt;
  return WebAddress{secure, std::string(host), *port, std::string(text)};
}

bool WebAddress::isLoopback() const {
  in_addr number{};
  if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "::1";
}

}  // namespace platform
