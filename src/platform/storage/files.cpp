#include "platform/storage/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/log.hpp"

namespace platform {
namespace {

bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file.number()) == 0;
}

/// A rename is an entry of its folder, and lasts through a power cut only once the folder is on disk too.
bool syncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return opened && fsync(opened.number()) == 0;
}

}  // namespace

Descriptor::~Descriptor() {
  if (*this) close(number_);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::string draft = file.string() + ".new";
  const Descriptor opened(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  // The bytes are on disk before the name points to them, so that a power cut leaves the old file or the new
  // one, never a new name on lost bytes; then the folder, so that the new one stays.
  if (opened && writeAll(opened, bytes) && std::rename(draft.c_str(), file.c_str()) == 0 && syncFolder(file))
    return true;
  engine::log::error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
  unlink(draft.c_str());
  return false;
}

}  // namespace platform
