#include "server/secrets.hpp"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace server {
namespace {

void startSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
}

std::string hexadecimal(const std::vector<unsigned char>& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string randomText(std::size_t bytes) {
  startSodium();
  std::vector<unsigned char> drawn(bytes);
  randombytes_buf(drawn.data(), drawn.size());
  return hexadecimal(drawn);
}

std::string tokenDigest(std::string_view token) {
  startSodium();
  std::vector<unsigned char> digest(crypto_generichash_BYTES);
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return hexadecimal(digest);
}

std::string PasswordHasher::hash(std::string_view password) {
  startSodium();
  const auto turn = takeTurn();
  std::array<char, crypto_pwhash_STRBYTES> text{};
  if (crypto_pwhash_str_alg(text.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("there is no memory to hash a password");
  }
  return text.data();
}

bool PasswordHasher::matches(std::string_view password, const std::string& hash) {
  startSodium();
  const auto turn = takeTurn();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
