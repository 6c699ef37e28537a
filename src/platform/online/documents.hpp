#pragma once

#include "platform/online/accounts.hpp"

namespace platform {

/// The signed-in user's document in the collection "users": one text, its field "dat".
class Documents {
 public:
  /// `dat` is none when there is no document, or a failure.
  using Fetched = std::function<void(const std::optional<Failure>&, const std::optional<std::string>& dat)>;

  explicit Documents(Accounts& accounts) : accounts_(accounts) {}

  void fetch(Fetched done);
  /// Succeeds once the service has the document on disk.
  void replace(std::string dat, Completion done);
  void remove(Completion done);

 private:
  server::Request request(const char* method, std::string body = "") const;

  Accounts& accounts_;
};

}  // namespace platform
