#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An open file descriptor, closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

/// All of a file; none if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file with one that only its owner can read. A crash or a power cut leaves the old file or the
/// new one whole; a failure is logged, and leaves the old one or a new one that may not outlast a power cut.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
