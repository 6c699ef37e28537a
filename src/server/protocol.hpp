#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// What the game and the service say to each other; docs/server.md lists the requests.
namespace server {

inline constexpr std::size_t largestBody = std::size_t{512} * 1024;
inline constexpr std::size_t shortestPassword = 6;

namespace paths {
inline constexpr std::string_view guests = "/v1/guests";
inline constexpr std::string_view accounts = "/v1/accounts";
inline constexpr std::string_view account = "/v1/account";
inline constexpr std::string_view credential = "/v1/account/credential";
inline constexpr std::string_view session = "/v1/session";
inline constexpr std::string_view settings = "/v1/settings";
/// Followed by a user's id.
inline constexpr std::string_view users = "/v1/documents/users/";
}  // namespace paths

struct Request {
  std::string method;
  std::string path;
  std::string token;
  std::string body;
  std::chrono::sys_seconds time{};  ///< When it came, by the clock of whoever runs the service.
  /// Whom it came from, as the limits count them; empty for the device's own requests, which are not limited.
  std::string address;
  /// When the server had the whole of it, so that it can tell one whose client has given up waiting; unset
  /// for the device's own requests, which never wait for a server.
  std::chrono::steady_clock::time_point received{};
};

struct Response {
  int status;
  std::string body;
};

/// Why a request failed. A refusal carries the number as its "code".
enum class ErrorCode {
  // The game's own, which no service sends, are negative.
  noUser = -3,          ///< A sign-in was answered as a success, but with no session.
  unintelligible = -2,  ///< What answered was not the service.
  canceled = -1,
  internal = 1,
  malformedRequest = 2,
  tooLarge = 3,
  invalidCredential = 4,
  userDisabled = 5,
  notFound = 6,
  forbidden = 7,
  requiresRecentLogin = 9,  ///< The token is unknown or revoked.
  credentialAlreadyInUse = 10,
  invalidEmail = 11,
  wrongPassword = 12,
  tooManyRequests = 13,
  userNotFound = 14,
  providerAlreadyLinked = 15,
  networkRequestFailed = 19,
  userMismatch = 22,
  unavailable = 23,  ///< The server has no room for the request now; it may be sent again.
  emailAlreadyInUse = 17007,
  missingEmail = 17020,
  weakPassword = 17026,
};

/// The answer that refuses a request, with the status and the message of its code.
Response refusal(ErrorCode code);

/// Every body is a JSON object of whole numbers and texts.
using Fields = std::map<std::string, std::variant<int, std::string>, std::less<>>;

std::string encode(const Fields& fields);
/// None for any other JSON, and for what is no JSON.
std::optional<Fields> decode(std::string_view body);

/// A field, if it is there and has that type.
template <class T>
const T* field(const Fields& fields, std::string_view name) {
  const auto found = fields.find(name);
  return found == fields.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Something, an at sign, something, a dot and something, with no white space and no second at sign.
bool IsValidEmail(std::string_view email);
/// Whether it has at least `shortestPassword` 16-bit text units.
bool isLongEnough(std::string_view password);

}  // namespace server
