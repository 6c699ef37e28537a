/*
 * Chooses the folder for saved data, creates it and takes an exclusive lock on a file inside,
 * which a DataFolder holds for its whole life. A failure to create or lock it ends in an exception
 * that names the folder.
 */
#include "platform/storage/data_folder.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view folderName = "ashen-vigil";

fs::path pathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

std::system_error unusable(const fs::path& folder, std::error_code cause) {
  return {cause, fmt::format("Cannot use the data folder {}", folder.string())};
}

fs::path created(fs::path folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) throw unusable(folder, failure);
  return folder;
}

}  // namespace

fs::path DataFolder::defaultPlace() {
  // A relative XDG_DATA_HOME is passed over, just as an unset one is.
  if (const auto data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / folderName;
  if (const auto home = pathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / folderName;
  throw std::runtime_error("There is no home folder to save in: name a folder with --data-dir.");
}

// Members are set up in declaration order: path_ creates the folder before lock_ opens a file in
// it.
DataFolder::DataFolder(fs::path path)
    : path_(created(std::move(path))),
      lock_(open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  // LOCK_NB makes a second copy fail at once with EWOULDBLOCK instead of waiting for the first to
  // quit.
  if (lock_ && flock(lock_.number(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) throw unusable(path_, {errno, std::generic_category()});
  throw std::runtime_error(fmt::format(
      "Ashen Vigil is already running on {}: close it, or use another --data-dir.", path_.string()));
}

}  // namespace platform
