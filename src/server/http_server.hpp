#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/protocol.hpp"

namespace server {

/// Answers HTTP requests, one to a connection, for as long as it lives.
///
/// Connections wait on a few network threads while they arrive; only a request that has come whole, head and
/// body, takes one of the workers that run the handler. So a client that sends slowly holds a socket and no
/// worker, and only until its deadline. What the connections hold in all, sockets and the memory of bodies,
/// is bounded, and shared out between addresses (see `Admission`). Costly requests have workers of their own,
/// so that the others never wait behind them, however many are queued.
class HttpServer {
 public:
  using Handler = std::function<Response(const Request&)>;

  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;                            ///< 0 takes any free one.
    std::filesystem::path certificate, key;  ///< PEM files; with them it speaks TLS.
    /// For the handshake, the head and the body together, and again for the answer.
    std::chrono::milliseconds deadline = std::chrono::seconds{10};
    /// Open connections from one address (an IPv6 /64 counts as one); more are closed at once.
    int connectionsPerAddress = 16;
    /// Open connections in all, at most the process's descriptors less those that the rest of it needs (and
    /// those with 0). Near it, the connections that have sent least are closed to let new ones in.
    std::size_t connections = 0;
    /// The memory that the bodies being received, and the large answers being sent, may take in all, as their
    /// lengths tell it. Beyond it, bodies of the addresses that hold most are cut off for others, or the new
    /// request is refused.
    std::size_t bodyBudget = std::size_t{64} << 20;
    /// Which requests are costly (those that hash a password, say): they queue for `costlyWorkers` of their
    /// own, best as many as can be costly at once. At most half of the connections wait for them; a further
    /// one is refused at once, as a busy server.
    std::function<bool(const Request&)> isCostly;
    int costlyWorkers = 4;
  };

  /// Throws if it cannot listen.
  HttpServer(const Options& options, Handler handler);
  /// Lets the handlers that have begun finish.
  ~HttpServer();

  /// Such as "http://127.0.0.1:8080".
  const std::string& address() const { return address_; }

 private:
  struct State;

  std::unique_ptr<State> state_;
  std::string address_;
};

}  // namespace server
