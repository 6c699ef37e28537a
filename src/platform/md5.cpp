/*
 * Hashes the bytes with a single OpenSSL call and spells out the digest.
 */
#include "platform/md5.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace platform {

std::string md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("this machine does not offer MD5");
  }
  // The format applies to each byte and keeps leading zeros: 10 becomes `0a`.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform
