#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/protocol.hpp"

namespace httplib {
class Server;
}

namespace server {

/// Answers HTTP requests on threads of its own, for as long as it lives.
class HttpServer {
 public:
  using Handler = std::function<Response(const Request&)>;

  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;                            ///< 0 takes any free one.
    std::filesystem::path certificate, key;  ///< PEM files; with them it speaks TLS.
  };

  /// Throws if it cannot listen.
  HttpServer(const Options& options, Handler handler);
  /// Finishes the requests that have begun.
  ~HttpServer();

  /// Such as "http://127.0.0.1:8080".
  const std::string& address() const { return address_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string address_;
  std::jthread listener_;
};

}  // namespace server
