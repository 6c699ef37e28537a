#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// That many bytes that nobody can guess, in hexadecimal.
std::string randomText(std::size_t bytes);

/// What is stored of a token. Tokens are random, so a fast hash is enough.
std::string tokenDigest(std::string_view token);

/// Hashes passwords with Argon2id, from any thread. A hash takes 64 MB, so only `atOnce` run at a time and
/// the others wait for a turn, each until its deadline.
class PasswordHasher {
 public:
  using Deadline = std::chrono::steady_clock::time_point;
  static constexpr int atOnce = 4;

  /// None if no turn came by the deadline.
  std::optional<std::string> hash(std::string_view password, Deadline deadline = Deadline::max());
  std::optional<bool> matches(std::string_view password, const std::string& hash,
                              Deadline deadline = Deadline::max());

  /// How many passwords it has hashed or checked.
  std::size_t count() const { return count_; }

 private:
  class Turn;

  std::mutex mutex_;
  std::condition_variable freed_;
  int hashing_ = 0;
  std::atomic<std::size_t> count_ = 0;
};

}  // namespace server
