#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

/// The real ashen-vigil-server on a free port of this machine. It is killed, not asked, when this ends.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments);
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess();

  const std::string& address() const { return address_; }

 private:
  pid_t process_ = 0;
  std::string address_;
};

}  // namespace support
