#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

/// That many bytes that nobody can guess, in hexadecimal.
std::string randomText(std::size_t bytes);

/// What is stored of a token. Tokens are random, so a fast hash is enough.
std::string tokenDigest(std::string_view token);

/// Hashes passwords with Argon2id, from any thread. A hash takes 64 MB, so only a few run at once.
class PasswordHasher {
 public:
  std::string hash(std::string_view password);
  bool matches(std::string_view password, const std::string& hash);

 private:
  std::unique_lock<std::mutex> takeTurn() { return std::unique_lock(lanes_[turns_++ % lanes_.size()]); }

  std::array<std::mutex, 4> lanes_;
  std::atomic<std::size_t> turns_ = 0;
};

}  // namespace server
