#include <httplib.h>

#include <condition_variable>
#include <csignal>

#include "engine/base/log.hpp"
#include "platform/online/transport.hpp"
#include "platform/storage/files.hpp"

namespace platform {
namespace {

/// Cuts a connection at a deadline or at a stop. The library's own time-outs start again with every byte, and
/// it cannot be stopped while it connects.
class Watchdog {
 public:
  Watchdog(int socket, Transport::Deadline deadline, const std::stop_token& stop)
      : socket_(fcntl(socket, F_DUPFD_CLOEXEC, 0)),
        thread_([this, deadline](const std::stop_token& woken) { watch(deadline, woken); }),
        onStop_(stop, [this] { thread_.request_stop(); }) {}

 private:
  void watch(Transport::Deadline deadline, const std::stop_token& woken) const {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_until(lock, woken, deadline, [] { return false; });
    shutdown(socket_.number(), SHUT_RDWR);
  }

  Descriptor socket_;  // A duplicate, so that its number is not reused while we hold it.
  std::jthread thread_;
  std::stop_callback<std::function<void()>> onStop_;
};

/// A write to a cut connection should fail, not end the game.
void blockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// Makes one connection for each request.
class HttpTransport final : public Transport {
 public:
  explicit HttpTransport(WebAddress server) : server_(std::move(server)) {
    while (server_.path.ends_with('/')) server_.path.pop_back();
  }

  std::optional<server::Response> exchange(const server::Request& request, Deadline deadline,
                                           std::stop_token stop) override try {
    const auto time = std::chrono::ceil<std::chrono::milliseconds>(deadline - Deadline::clock::now());
    if (time.count() <= 0) return std::nullopt;
    blockBrokenPipeSignal();

    std::optional<Watchdog> watchdog;
    const auto client = makeClient(time);
    client->set_socket_options([&](int socket) { watchdog.emplace(socket, deadline, stop); });
    std::string body;
    const httplib::Result result = client->send(httpRequest(request, body));
    if (!result) throw std::runtime_error(to_string(result.error()));
    return server::Response{result->status, std::move(body)};
  } catch (const std::exception& failure) {
    engine::log::warning("No answer from {}: {}", server_.host, failure.what());
    return std::nullopt;
  }

 private:
  std::unique_ptr<httplib::ClientImpl> makeClient(std::chrono::milliseconds time) const {
    std::unique_ptr<httplib::ClientImpl> client =
        server_.secure ? std::make_unique<httplib::SSLClient>(server_.host, server_.port)
                       : std::make_unique<httplib::ClientImpl>(server_.host, server_.port);
    client->enable_server_certificate_verification(true);
    client->set_decompress(false);
    client->set_connection_timeout(time);
    client->set_read_timeout(time);
    client->set_write_timeout(time);
    return client;
  }

  /// The answer's body is gathered in `answer`, up to what the service could have been sent.
  httplib::Request httpRequest(const server::Request& request, std::string& answer) const {
    httplib::Request http{
        .method = request.method, .path = server_.path + request.path, .body = request.body};
    if (!request.body.empty()) http.set_header("Content-Type", "application/json");
    if (!request.token.empty()) http.set_header("Authorization", "Bearer " + request.token);
    http.content_receiver = [&answer](const char* bytes, std::size_t size, std::uint64_t, std::uint64_t) {
      return answer.append(bytes, size).size() <= server::largestBody;
    };
    return http;
  }

  WebAddress server_;
};

}  // namespace

std::unique_ptr<Transport> httpTransport(WebAddress server) {
  if (!server.secure && !server.isLoopback()) {
    throw std::runtime_error(
        fmt::format("Passwords would travel to {} in the clear: use https.", server.host));
  }
  return std::make_unique<HttpTransport>(std::move(server));
}

}  // namespace platform
