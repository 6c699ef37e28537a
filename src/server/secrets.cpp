/*
 * Draws random texts, digests tokens and hashes passwords, all through libsodium, which each entry
 * point starts first. Password work also passes through a `Turn`, which holds one of a few shared
 * slots for as long as it lives, so `hash` and `matches` give none when no slot came in time.
 */
#include "server/secrets.hpp"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

void startSodium() {
  // Starting again is harmless: libsodium then returns 1, and only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
}

std::string hexadecimal(const std::vector<unsigned char>& bytes) {
  // Two digits for each byte, zeros kept, so 10 gives "0a" and the text is twice as long as the
  // bytes.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string randomText(std::size_t bytes) {
  startSodium();
  std::vector<unsigned char> drawn(bytes);
  randombytes_buf(drawn.data(), drawn.size());
  return hexadecimal(drawn);
}

// No key and no salt go in, so the same token always gives the same digest and a session can be
// found by it.
std::string tokenDigest(std::string_view token) {
  startSodium();
  std::vector<unsigned char> digest(crypto_generichash_BYTES);
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return hexadecimal(digest);
}

/// One of the hashes that run at once, if it comes by the deadline; one whose deadline has passed takes none.
class PasswordHasher::Turn {
 public:
  Turn(PasswordHasher& hasher, Deadline deadline) : hasher_(hasher) {
    std::unique_lock lock(hasher_.mutex_);
    const auto isFree = [&] { return hasher_.hashing_ < atOnce; };
    // A wait without a deadline is kept apart from the timed one. The clock is read before the
    // timed wait, since that would take a free slot even after the deadline.
    if (deadline == Deadline::max()) {
      hasher_.freed_.wait(lock, isFree);
    } else if (Deadline::clock::now() >= deadline || !hasher_.freed_.wait_until(lock, deadline, isFree)) {
      return;
    }
    ++hasher_.hashing_;
    ++hasher_.count_;
    taken_ = true;
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() {
    // A turn that never came has raised no counter, so it must not lower one.
    if (!taken_) return;
    const std::scoped_lock lock(hasher_.mutex_);
    --hasher_.hashing_;
    hasher_.freed_.notify_one();
  }

  explicit operator bool() const { return taken_; }

 private:
  PasswordHasher& hasher_;
  bool taken_ = false;
};

std::optional<std::string> PasswordHasher::hash(std::string_view password, Deadline deadline) {
  startSodium();
  // Held until the function returns or throws, so the slot is given back either way.
  const Turn turn(*this, deadline);
  if (!turn) return std::nullopt;
  std::array<char, crypto_pwhash_STRBYTES> text{};
  if (crypto_pwhash_str_alg(text.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("there is no memory to hash a password");
  }
  // Copied up to the first null. The text carries its own salt and cost settings, so `matches`
  // needs nothing else stored.
  return text.data();
}

std::optional<bool> PasswordHasher::matches(std::string_view password, const std::string& hash,
                                            Deadline deadline) {
  startSodium();
  const Turn turn(*this, deadline);
  if (!turn) return std::nullopt;
  // Zero means a match. False is a wrong password, unlike none above, where nothing was checked.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
