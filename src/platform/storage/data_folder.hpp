#pragma once

#include <filesystem>
#include <string_view>

#include "platform/storage/files.hpp"

namespace platform {

/// The folder that holds all that the game keeps on the device. One copy of the game has it at a time.
class DataFolder {
 public:
  /// "ashen-vigil" in $XDG_DATA_HOME, or in ~/.local/share.
  static std::filesystem::path defaultPlace();

  /// Creates the folder if need be and locks it. Throws, with a line for the player, if it cannot.
  explicit DataFolder(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  Descriptor lock_;  // The system lets go of it however the process ends.
};

}  // namespace platform
