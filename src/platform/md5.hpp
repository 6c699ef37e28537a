#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest as 32 lower-case hexadecimal digits. A checksum, never a protection.
std::string md5(std::string_view bytes);

}  // namespace platform
