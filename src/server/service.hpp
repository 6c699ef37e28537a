#pragma once

#include <filesystem>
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

 private:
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
  std::string authenticate(const Request& request);
  std::string documentOwner(const Request& request);
  std::string linkableGuest(const Request& request, const std::string& email);
  bool isTaken(const std::string& email);
  sql::Row countAttempt(const std::string& email, const Request& request);
  Fields startSession(const std::string& id);

  std::mutex mutex_;
  sql::Database database_;
  PasswordHasher hasher_;
  std::mutex ledgerMutex_;
  AllowanceLedger accountsMade_, signInsTried_;  ///< By address.
};

}  // namespace server
