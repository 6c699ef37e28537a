#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>

#include "server/limits.hpp"
#include "server/protocol.hpp"
#include "server/secrets.hpp"
#include "sql/database.hpp"

namespace server {

/// Accounts, one document for each user, and the remote settings, in one SQLite file. Safe from any thread.
class Service {
 public:
  explicit Service(const std::filesystem::path& file);

  /// Answers once every change is on disk. Throws only if the machine fails it: a full disk, a damaged file.
  Response handle(const Request& request);

  /// Sets remote settings, which are kept until they are set again.
  void announce(const Fields& settings);

  /// Whether answering it hashes a password: a sign-up, a sign-in or a link. Those take long, and a server
  /// answers them apart from the rest.
  static bool hashes(const Request& request);
  /// How many passwords it has hashed or checked.
  std::size_t hashCount() const { return hasher_.count(); }

 private:
  using Deadline = PasswordHasher::Deadline;
  class Claim;

  struct Credential {
    std::string email, password;
  };

  Fields route(const Request& request);
  Fields createGuest(const Request& request);
  Fields createAccount(const Request& request);
  Fields signIn(const Request& request);
  Fields link(const Request& request);
  Fields signOut(const Request& request);
  Fields deleteAccount(const Request& request);
  Fields readDocument(const Request& request);
  Fields writeDocument(const Request& request);
  Fields deleteDocument(const Request& request);
  Fields readSettings(const Request& request);

  void foldStoredEmails();
  static Credential credentialOf(const Request& request);
  static Credential newCredentialOf(const Request& request);

  /// Refuses the request if its address has used up `ledger`'s allowance, and counts it if not.
  void allow(AllowanceLedger& ledger, const Request& request);

  /// Runs `work` alone and in one transaction. The functions below are for use inside it.
  template <class Work>
  auto atomically(Work work);
  /// Runs `work` in one transaction, with `mutex_` already held.
  template <class Work>
  auto inTransaction(Work work);
  /// Waits, holding `lock` between the tries, until `mayStart` gives true; refuses the request at its
  /// deadline.
  template <class Condition>
  void waitUntil(std::unique_lock<std::mutex>& lock, Deadline deadline, Condition mayStart);
  std::string hashed(std::string_view password, Deadline deadline);

  std::string authenticate(const Request& request);
  std::string documentOwner(const Request& request);
  std::string linkableGuest(const Request& request, const std::string& email);
  bool isTaken(const std::string& email);
  sql::Row findUser(const std::string& email);
  std::int64_t wrongAttempts(const sql::Value& user, const Request& request);
  Fields startSession(const std::string& id);

  std::mutex mutex_;
  sql::Database database_;
  PasswordHasher hasher_;
  /// The checks of passwords under way that others wait for, by what they are of: sign-ins by account and
  /// address, links by guest. Under `mutex_`, which `settled_` goes with.
  std::map<std::string, int, std::less<>> signInsUnderway_, linksUnderway_;
  std::condition_variable settled_;
  std::mutex ledgerMutex_;
  AllowanceLedger accountsMade_, signInsTried_;  ///< By address.
};

}  // namespace server
