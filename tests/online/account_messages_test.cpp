/*
 * Checks the words a player reads when typed credentials are refused or an account request fails.
 * The functions are called directly with made-up input and failures, so no service takes part.
 */
#include "online/account/account_messages.hpp"

#include <gtest/gtest.h>

namespace online {

using enum platform::ErrorCode;

TEST(AccountMessages, TheInputIsCheckedInOrder) {
  const auto objection = [](const char* email, const char* password, const char* retyped) {
    // No objection becomes an empty text, which the cases can compare with "".
    return objectionTo(typedCredential(email, password), retyped).value_or(Message{}).text;
  };
  // Spaces around the address are dropped but those in a password count, so "  1234" has the six
  // characters it needs.
  EXPECT_EQ(objection("  ada@example.org\t", "  1234", "  1234"), "");
  // Several inputs are wrong at once here and in the next case, and the first failed check
  // decides: address, then length, then confirmation.
  EXPECT_EQ(objection("   ", "1", "2"), "Invalid email format!");
  EXPECT_EQ(objection("ada@example.org", "12345", "2"), "Password must be at least 6 characters!");
  EXPECT_TRUE(objection("ada@example.org", "secret", "Secret").starts_with("The password and confirmation"));
}

TEST(AccountMessages, OnlyAServiceErrorWithoutItsOwnWordsShowsTheServicesText) {
  const struct {
    Message (*word)(const platform::Failure&);
    platform::ErrorCode code;
    Message expected;
  } cases[] = {
      {guestFailure, canceled, {"Sign-In Canceled", "Guest sign-in was canceled."}},
      {guestFailure, internal, {"Sign-In Failed", "why"}},
      {guestFailure, unintelligible, {"Sign-In Failed", "An error occurred while signing in as guest."}},
      {loginFailure, userNotFound, {"Info", "User not found, creating new account..."}},
      {loginFailure, internal, {"Failed", "Login failed: why"}},
      {loginFailure, canceled, {"Failed", "Login failed."}},
      {signUpFailure, networkRequestFailed, {"Registration failed", "Registration failed: why"}},
      {signUpFailure, unintelligible, {"Registration failed", "Unknown error occurred: why"}},
      {signUpFailure, noUser, {"Registration failed", "user null"}},
      {linkFailure, weakPassword, {"Oops!", "Linking failed: why"}},
      {linkFailure, unintelligible, {"Oops!", "Linking failed: "}},
  };
  // Each failure carries "why", so an expected text without it shows that the service's words were
  // held back.
  for (const auto& [word, code, expected] : cases) EXPECT_EQ(word({code, "why"}), expected) << expected.text;
}

}  // namespace online
