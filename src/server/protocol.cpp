/*
 * Turns messages between the service and its clients into JSON text and back, and judges whether
 * an email or a password is acceptable. `refusal` looks an error code up in a fixed table and
 * sends its row through `encode`; `decode` reads the same flat form back. Nothing here keeps state
 * between calls.
 */
#include "server/protocol.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace server {
namespace {

using Json = nlohmann::json;

/// How a code is answered.
struct Explanation {
  ErrorCode code;
  int status;
  const char* message;
};

// The `internal` row must stay: `refusal` falls back to it for a code without a row, such as
// `userDisabled`, and would otherwise call itself without end.
constexpr Explanation explanations[] = {
    {ErrorCode::internal, 500, "The service could not do that."},
    {ErrorCode::malformedRequest, 400, "The request is malformed."},
    {ErrorCode::tooLarge, 413, "The request is too large."},
    {ErrorCode::invalidCredential, 400, "The email or the password is not acceptable."},
    {ErrorCode::notFound, 404, "There is no such thing."},
    {ErrorCode::forbidden, 403, "That belongs to another user."},
    {ErrorCode::requiresRecentLogin, 401, "The session has ended. Please sign in again."},
    {ErrorCode::credentialAlreadyInUse, 409, "The email belongs to another account."},
    {ErrorCode::invalidEmail, 400, "The email address is malformed."},
    {ErrorCode::wrongPassword, 401, "The password is wrong."},
    {ErrorCode::tooManyRequests, 429, "Too many requests."},
    {ErrorCode::unavailable, 503, "The service is busy. Please try again shortly."},
    {ErrorCode::userNotFound, 404, "There is no account with that email."},
    {ErrorCode::providerAlreadyLinked, 409, "The account already has an email."},
    {ErrorCode::emailAlreadyInUse, 409, "The email belongs to another account."},
    {ErrorCode::missingEmail, 400, "The email address is missing."},
    {ErrorCode::weakPassword, 400, "The password is too short."},
};

}  // namespace

Response refusal(ErrorCode code) {
  const auto* found = std::ranges::find(explanations, code, &Explanation::code);
  if (found == std::end(explanations)) return refusal(ErrorCode::internal);
  return {found->status, encode({{"code", static_cast<int>(code)}, {"message", found->message}})};
}

std::string encode(const Fields& fields) {
  Json json = Json::object();
  for (const auto& [name, value] : fields) {
    std::visit([&member = json[name]](const auto& held) { member = held; }, value);
  }
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Fields> decode(std::string_view body) {
  const Json json = Json::parse(body, nullptr, false);
  // Text that does not parse gives a discarded value instead of an exception, and that is no
  // object either.
  if (!json.is_object()) return std::nullopt;
  Fields fields;
  for (const auto& [name, value] : json.items()) {
    // One unfit value refuses the whole body. A whole number must survive narrowing: 4294967296
    // becomes 0 as an int, which differs from its double.
    if (value.is_string()) {
      fields[name] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<int>() == value.get<double>()) {
      fields[name] = value.get<int>();
    } else {
      return std::nullopt;
    }
  }
  return fields;
}

bool IsValidEmail(std::string_view email) {
  // Unsigned, so that the bytes of letters outside ASCII, from 0x80 up, do not pass for blanks.
  const auto isBlank = [](unsigned char letter) { return letter <= ' '; };
  if (std::ranges::any_of(email, isBlank) || std::ranges::count(email, '@') != 1) return false;
  const std::size_t at = email.find('@');
  return at > 0 && email.find('.', at + 2) < email.size() - 1;
}

bool isLongEnough(std::string_view password) {
  const auto startsLetter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
  const auto takesTwoUnits = [](unsigned char byte) { return byte >= 0xf0; };
  // Counts UTF-8 characters by their first bytes, and four-byte ones twice, as UTF-16 does: three
  // emoji give 3 + 3 = 6 units.
  const auto units =
      std::ranges::count_if(password, startsLetter) + std::ranges::count_if(password, takesTwoUnits);
  return static_cast<std::size_t>(units) >= shortestPassword;
}

}  // namespace server
