/*
 * Turns typed text into a credential, says why one isn't worth sending, and words failed requests
 * for the message popup. A panel trims with typedCredential and then passes the result to
 * objectionTo before it sends. When a request fails, the function for that screen looks the error
 * code up in its own table through word, and supplies a fallback for codes the table lacks.
 * Nothing here keeps state or shows a popup; the callers do that.
 */
#include "online/account/account_messages.hpp"

#include <algorithm>
#include <span>

namespace online {
namespace {

using platform::Failure;
using enum platform::ErrorCode;

/// A screen's own words for one error.
struct Wording {
  platform::ErrorCode code;
  const char* text;
};

// A service error without a row here is shown in the service's own words, so a new row replaces
// that text for one code.
constexpr Wording guestWordings[] = {
    {networkRequestFailed, "Network error occurred. Please check your connection."},
};

constexpr Wording loginWordings[] = {
    {userDisabled, "User account has been disabled."},
    {invalidEmail, "Invalid email address."},
    {wrongPassword, "Incorrect password."},
    {tooManyRequests, "Too many login attempts. Try again later."},
    {userNotFound, "User not found, creating new account..."},
    {networkRequestFailed, "Network error. Please check your connection."},
};

constexpr Wording signUpWordings[] = {
    {emailAlreadyInUse, "This email is already in use."},
    {invalidEmail, "The email address is invalid."},
    {missingEmail, "The email address is required."},
    {weakPassword, "The password is too weak. Please use a stronger one."},
    {canceled, "Registration failed. Please try again."},
    {noUser, "user null"},
};

constexpr Wording linkWordings[] = {
    {invalidCredential, "Invalid email or password."},
    {requiresRecentLogin, "Please re-authenticate before linking credentials."},
    {credentialAlreadyInUse, "This email is already linked to another account."},
    {providerAlreadyLinked, "This provider is already linked to the user."},
    {networkRequestFailed, "Network error. Please check your connection."},
    {userMismatch, "The credential does not match the current user."},
};

// The first row with the code wins, so a second row for the same code would have no effect.
std::string word(const Failure& failure, std::span<const Wording> wordings, const std::string& otherwise) {
  const auto found = std::ranges::find(wordings, failure.code, &Wording::code);
  return found == wordings.end() ? otherwise : found->text;
}

}  // namespace

platform::EmailCredential typedCredential(std::string_view email, std::string_view password) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  // For an email of blanks alone the search gives npos, which min cuts down to the size, as
  // remove_prefix may not go past the end.
  email.remove_prefix(std::min(email.find_first_not_of(blanks), email.size()));
  return {std::string(email.substr(0, email.find_last_not_of(blanks) + 1)), std::string(password)};
}

std::optional<Message> objectionTo(const platform::EmailCredential& credential, std::string_view retyped) {
  if (!server::IsValidEmail(credential.email)) return Message{"Failed", "Invalid email format!"};
  if (!server::isLongEnough(credential.password))
    return Message{"Failed", "Password must be at least 6 characters!"};
  // Reached only with a valid email and a long enough password, since the first objection is the
  // one returned. A panel without a second field passes the password itself, and so passes this
  // test.
  if (credential.password != retyped) {
    return Message{"Failed", "The password and confirmation do not match. Please check and try again."};
  }
  return std::nullopt;
}

Message guestFailure(const Failure& failure) {
  // Tested first because it needs a title of its own, which the table can't give.
  if (failure.code == canceled) return {"Sign-In Canceled", "Guest sign-in was canceled."};
  if (!failure.isServiceError()) return {"Sign-In Failed", "An error occurred while signing in as guest."};
  return {"Sign-In Failed", word(failure, guestWordings, failure.message)};
}

Message loginFailure(const Failure& failure) {
  // Only the fallback depends on the kind of failure: a code found in the table wins either way.
  const std::string otherwise =
      failure.isServiceError() ? "Login failed: " + failure.message : "Login failed.";
  return {failure.code == userNotFound ? "Info" : "Failed", word(failure, loginWordings, otherwise)};
}

Message signUpFailure(const Failure& failure) {
  // Both openings are followed by the failure's message, unlike a failed login, which adds it only
  // for a service error.
  const char* opening = failure.isServiceError() ? "Registration failed: " : "Unknown error occurred: ";
  return {"Registration failed", word(failure, signUpWordings, opening + failure.message)};
}

Message linkFailure(const Failure& failure) {
  return {"Oops!", word(failure, linkWordings,
                        "Linking failed: " + (failure.isServiceError() ? failure.message : ""))};
}

}  // namespace online
