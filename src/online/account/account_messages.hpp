#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/online/accounts.hpp"

namespace online {

/// What the message popup shows.
struct Message {
  std::string title, text;

  bool operator==(const Message&) const = default;
};

/// The email without the white space around it, and the password as it is.
platform::EmailCredential typedCredential(std::string_view email, std::string_view password);
/// Why the credential is not worth sending, if it is not. `retyped` is the password again, where it is asked
/// for.
std::optional<Message> objectionTo(const platform::EmailCredential& credential, std::string_view retyped);

// How each screen words a failure.
Message guestFailure(const platform::Failure& failure);
Message loginFailure(const platform::Failure& failure);
Message signUpFailure(const platform::Failure& failure);
Message linkFailure(const platform::Failure& failure);

}  // namespace online
