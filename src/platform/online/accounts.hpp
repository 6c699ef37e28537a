#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/online/reply.hpp"

namespace platform {

class Connection;

/// Who is signed in.
struct User {
  std::string id;
  std::string email;  ///< Empty for a guest.

  bool isAnonymous() const { return email.empty(); }
  bool operator==(const User&) const = default;
};

/// What a player signs in with.
struct EmailCredential {
  std::string email, password;
};

/// The player's account with the service. A sign-in lasts across runs, in a file that only its owner can
/// read.
class Accounts {
 public:
  Accounts(Connection& connection, std::filesystem::path sessionFile);

  const std::optional<User>& currentUser() const { return user_; }

  void signInAsGuest(Completion done);
  void signIn(const EmailCredential& credential, Completion done);
  void createUser(const EmailCredential& credential, Completion done);
  /// Gives the signed-in guest an email and a password; the id stays.
  void link(const EmailCredential& credential, Completion done);
  void deleteUser(Completion done);

  /// Forgets the user at once, and cancels the sign-ins in flight.
  void signOut();
  /// Revokes the token of a sign-out that did not reach the service.
  void finishSignOut();

  /// Sends a request as the signed-in user, and fails it if there is none. A user whose session the service
  /// has ended is forgotten, and so can sign in again.
  void sendAsUser(server::Request request, std::function<void(const Reply&)> done);

 private:
  std::function<void(const Reply&)> sessionTaker(Completion done);
  bool takeSession(const server::Fields& fields);
  void forgetUser();
  void store() const;

  Connection& connection_;
  std::filesystem::path sessionFile_;
  std::optional<User> user_;
  std::string token_;
  std::string unrevokedToken_;
  int signOuts_ = 0;
};

}  // namespace platform
