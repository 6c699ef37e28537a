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
  if (opened && writeAll(opened, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  engine::log::error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
  unlink(draft.c_str());
  return false;
}

}  // namespace platform
