#include "server/http_server.hpp"

#include <fmt/core.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "server/admission.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Failure = boost::system::error_code;

/// Handlers wait for the database, so they need more threads than cores.
constexpr std::size_t workerCount = 32;
/// Waiting connections cost the network threads nearly nothing.
constexpr int networkThreadCount = 2;
constexpr std::size_t largestHead = std::size_t{8} * 1024;
constexpr std::size_t longestPath = 200;
/// How long the rest of a refused request may still arrive, so that the client reads the refusal before the
/// connection closes: closing on unread bytes would reset it and lose the answer.
constexpr std::chrono::seconds lingering{2};
/// Larger answers, which only reads give, wait for their client in memory and take a share of the bodies'
/// budget. Smaller ones don't, so that the acknowledgement of a change that is done is never refused.
constexpr std::size_t largestFreeAnswer = std::size_t{64} * 1024;
/// Descriptors that connections leave to the database and the listener.
constexpr rlim_t keptDescriptors = 64;

std::string textOf(beast::string_view text) { return {text.data(), text.size()}; }

/// What the limits count as one address: an IPv4 address, or the /64 network that one IPv6 household gets.
std::string addressOf(const asio::ip::address& address) {
  if (address.is_v4()) return address.to_string();
  const asio::ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  auto bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

/// As many as asked, if the descriptors allow it.
std::size_t connectionsInAll(const HttpServer::Options& options) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const std::size_t possible =
      limit.rlim_cur > 2 * keptDescriptors ? limit.rlim_cur - keptDescriptors : keptDescriptors;
  return options.connections > 0 ? std::min(options.connections, possible) : possible;
}

std::optional<asio::ssl::context> tlsOf(const HttpServer::Options& options) try {
  if (options.certificate.empty()) return std::nullopt;
  std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
  tls->use_certificate_chain_file(options.certificate.string());
  tls->use_private_key_file(options.key.string(), asio::ssl::context::pem);
  SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
  return tls;
} catch (const boost::system::system_error&) {
  throw std::runtime_error("the certificate or its key cannot be used");
}

/// What every connection shares. The order matters: the workers go first, with the connections they still
/// hold, while the network they belong to is there.
struct Core {
  Core(const HttpServer::Options& options, HttpServer::Handler handler)
      : admission({options.connectionsPerAddress, connectionsInAll(options), options.bodyBudget}),
        options(options),
        handler(std::move(handler)),
        tls(tlsOf(options)),
        costlyWorkers(static_cast<std::size_t>(std::max(options.costlyWorkers, 1))),
        mostWaitingCostly(std::max<std::size_t>(connectionsInAll(options) / 2, 1)) {}

  Response answer(const Request& request) const try {
    return handler(request);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "A request failed: {}\n", failure.what());
    return refusal(ErrorCode::internal);
  }

  Admission admission;
  const HttpServer::Options options;
  const HttpServer::Handler handler;
  std::optional<asio::ssl::context> tls;
  asio::io_context network{networkThreadCount};
  asio::thread_pool workers{workerCount};
  asio::thread_pool costlyWorkers;

  /// A request waiting for a costly worker holds its connection, which can't be shed once the request is
  /// whole: so only half of the connections may wait for them, and the rest of the house keeps room for
  /// others. One that waited so long would see its client give up before its turn came, however fast they
  /// hash.
  const std::size_t mostWaitingCostly;
  std::atomic<std::size_t> waitingCostly = 0;

  bool isCostly(const Request& request) const { return options.isCostly && options.isCostly(request); }

  void join() {
    workers.join();
    costlyWorkers.join();
  }
};

Request requestOf(http::request<http::string_body>&& in, std::string address) {
  constexpr std::string_view bearer = "Bearer ";
  const std::string authorization = textOf(in[http::field::authorization]);
  const std::string target = textOf(in.target());
  return {textOf(in.method_string()),
          target.substr(0, target.find('?')),
          authorization.starts_with(bearer) ? authorization.substr(bearer.size()) : "",
          std::move(in.body()),
          std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
          std::move(address),
          std::chrono::steady_clock::now()};
}

/// A failure of the request's own making, which is answered; any other just closes the connection.
std::optional<ErrorCode> refusalOf(const Failure& failure) {
  if (failure == http::error::body_limit) return ErrorCode::tooLarge;
  const bool ended = failure == http::error::end_of_stream || failure == http::error::partial_message;
  if (!ended && failure.category() == make_error_code(http::error::bad_target).category())
    return ErrorCode::malformedRequest;
  return std::nullopt;
}

using PlainStream = beast::tcp_stream;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

/// One connection: reads a request on the network threads, has a worker answer it, writes the answer, closes.
template <class Stream>
class Exchange final : public Sheddable, public std::enable_shared_from_this<Exchange<Stream>> {
 public:
  Exchange(Core& core, Admission::Ticket ticket, Stream stream, std::string address)
      : core_(core), ticket_(std::move(ticket)), stream_(std::move(stream)), address_(std::move(address)) {}

  void start() {
    ticket_.watch(this->weak_from_this());
    tcp().expires_after(core_.options.deadline);
    if constexpr (std::is_same_v<Stream, SecureStream>) {
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](Failure failure) {
                                if (!failure) self->readHead();
                              });
    } else {
      readHead();
    }
  }

  /// Cut off to make room, wherever it is in its request; one that waits for a worker is told that the server
  /// is busy.
  void shed() override {
    asio::post(stream_.get_executor(), [self = this->shared_from_this()] {
      if (!self->queued_) return self->tcp().close();
      self->queued_ = false;
      self->request_ = {};
      self->keptWhileQueued_.reset();
      self->reply(refusal(ErrorCode::unavailable));
    });
  }

 private:
  beast::tcp_stream& tcp() { return beast::get_lowest_layer(stream_); }

  void readHead() {
    parser_.header_limit(largestHead);
    parser_.body_limit(largestBody);
    http::async_read_header(
        stream_, buffer_, parser_,
        [self = this->shared_from_this()](Failure failure, std::size_t) { self->onHead(failure); });
  }

  void onHead(Failure failure) {
    if (failure) return refuseOrClose(failure);
    const auto& head = parser_.get();
    // Only a body whose plain length is announced is read, so that the limit holds for every body.
    const bool bodiless = head.method() == http::verb::get || head.method() == http::verb::delete_;
    const bool encoded =
        head.count(http::field::transfer_encoding) || head.count(http::field::content_encoding);
    if (encoded || !(bodiless || head.count(http::field::content_length)) ||
        head.target().size() > longestPath)
      return reply(refusal(ErrorCode::malformedRequest));
    const std::uint64_t length = parser_.content_length().value_or(0);
    if (length > largestBody) return reply(refusal(ErrorCode::tooLarge));
    if (!ticket_.advance(Progress::headed)) return;
    if (!ticket_.reserve(length)) return reply(refusal(ErrorCode::unavailable));
    if (parser_.is_done()) return onBody({});
    http::async_read(
        stream_, buffer_, parser_,
        [self = this->shared_from_this()](Failure failure, std::size_t) { self->onBody(failure); });
  }

  void onBody(Failure failure) {
    if (failure) return refuseOrClose(failure);
    Request request = requestOf(parser_.release(), address_);
    if (!core_.isCostly(request)) {
      // Until a worker takes it, it may give way to a newcomer, as a busy server's answer. Meanwhile only it
      // keeps itself, so that it is gone as soon as it has been told.
      if (!ticket_.advance(Progress::queued)) return;
      request_ = std::move(request);
      queued_ = true;
      keptWhileQueued_ = this->shared_from_this();
      asio::post(core_.workers, [queued = this->weak_from_this()] {
        const auto self = queued.lock();
        if (!self || !self->ticket_.advance(Progress::whole)) return;
        self->queued_ = false;  // Seen by the network after the answer, which it is sent through.
        self->keptWhileQueued_.reset();
        self->answer(std::move(self->request_));
      });
      return;
    }
    if (!ticket_.advance(Progress::whole)) return;
    if (core_.waitingCostly.fetch_add(1) >= core_.mostWaitingCostly) {
      --core_.waitingCostly;
      return reply(refusal(ErrorCode::unavailable));
    }
    asio::post(core_.costlyWorkers,
               [self = this->shared_from_this(), request = std::move(request)]() mutable {
                 --self->core_.waitingCostly;
                 self->answer(std::move(request));
               });
  }

  /// On a worker: has the handler answer, and a network thread send the answer.
  void answer(Request request) {
    Response response = core_.answer(request);
    request = {};  // The body's memory goes back to the budget.
    ticket_.release();
    if (response.body.size() > largestFreeAnswer && !ticket_.reserve(response.body.size()))
      response = refusal(ErrorCode::unavailable);
    asio::post(stream_.get_executor(),
               [self = this->shared_from_this(), response = std::move(response)]() mutable {
                 self->reply(std::move(response));
               });
  }

  void refuseOrClose(const Failure& failure) {
    if (const auto code = refusalOf(failure)) reply(refusal(*code));
  }

  void reply(Response response) {
    answer_.version(11);
    answer_.result(static_cast<unsigned>(response.status));
    answer_.set(http::field::cache_control, "no-store");
    answer_.set(http::field::content_type, "application/json");
    answer_.keep_alive(false);
    answer_.body() = std::move(response.body);
    answer_.prepare_payload();
    tcp().expires_after(core_.options.deadline);
    http::async_write(stream_, answer_, [self = this->shared_from_this()](Failure failure, std::size_t) {
      self->answer_ = {};
      self->ticket_.release();
      if (!failure) self->finish();
    });
  }

  /// Waits a moment for the client to close, as one that may give way to a newcomer.
  void finish() {
    // One that has given way was told so, and its request had come whole: nothing is left unread to reset it.
    if (!ticket_.advance(Progress::answered)) return tcp().close();
    tcp().expires_after(lingering);
    if constexpr (std::is_same_v<Stream, SecureStream>) {
      stream_.async_shutdown([self = this->shared_from_this()](Failure) {});
    } else {
      Failure ignored;
      tcp().socket().shutdown(Tcp::socket::shutdown_send, ignored);
      drain();
    }
  }

  /// Reads what the client still sends until it closes, or until the lingering is over.
  void drain() {
    if (!sink_) sink_ = std::make_unique<std::array<char, 4096>>();
    tcp().async_read_some(asio::buffer(*sink_),
                          [self = this->shared_from_this()](Failure failure, std::size_t) {
                            if (!failure) self->drain();
                          });
  }

  Core& core_;
  Admission::Ticket ticket_;
  Stream stream_;
  std::string address_;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> answer_;
  std::unique_ptr<std::array<char, 4096>> sink_;  ///< Only for those that linger.
  // While it waits for a worker. A worker touches them only once it has taken the request, and the network
  // only once it has given way: never both. When it has been answered and then gives way, it is no longer
  // queued.
  Request request_;
  bool queued_ = false;
  std::shared_ptr<Exchange> keptWhileQueued_;
};

}  // namespace

struct HttpServer::State : Core {
  using Core::Core;

  /// Gives the port.
  int listen() try {
    const auto found = Tcp::resolver(network).resolve(options.host, std::to_string(options.port));
    if (found.empty()) throw boost::system::system_error(asio::error::host_not_found);
    const Tcp::endpoint endpoint = *found.begin();
    acceptor.open(endpoint.protocol());
    // Only the address: sharing the port as well would let a second server listen here unnoticed.
    acceptor.set_option(Tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    return acceptor.local_endpoint().port();
  } catch (const boost::system::system_error&) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
  }

  void accept() {
    acceptor.async_accept(asio::make_strand(network), [this](Failure failure, Tcp::socket socket) {
      if (failure == asio::error::operation_aborted) return;
      if (!failure) admit(std::move(socket));
      // Out of descriptors: those of the connections that end will come back.
      if (failure == asio::error::no_descriptors || failure == asio::error::no_buffer_space) {
        pause.expires_after(std::chrono::milliseconds{100});
        pause.async_wait([this](Failure waited) {
          if (!waited) accept();
        });
        return;
      }
      accept();
    });
  }

  void admit(Tcp::socket socket) {
    Failure failure;
    const Tcp::endpoint peer = socket.remote_endpoint(failure);
    if (failure) return;
    // An answer is sent at once, not held back until the client acknowledges what went before: after a
    // TLS 1.3 handshake that would be the session tickets, and the client delays its acknowledgement.
    std::ignore = socket.set_option(Tcp::no_delay(true), failure);
    std::string address = addressOf(peer.address());
    auto ticket = admission.enter(address);
    if (!ticket) return;  // Closed at once: the client has enough open already.
    if (tls) {
      std::make_shared<Exchange<SecureStream>>(*this, std::move(*ticket),
                                               SecureStream(beast::tcp_stream(std::move(socket)), *tls),
                                               std::move(address))
          ->start();
    } else {
      std::make_shared<Exchange<PlainStream>>(*this, std::move(*ticket), PlainStream(std::move(socket)),
                                              std::move(address))
          ->start();
    }
  }

  Tcp::acceptor acceptor{network};
  asio::steady_timer pause{network};
  std::vector<std::jthread> threads;
};

HttpServer::HttpServer(const Options& options, Handler handler)
    : state_(std::make_unique<State>(options, std::move(handler))) {
  const int port = state_->listen();
  const std::string host =
      options.host.find(':') == std::string::npos ? options.host : '[' + options.host + ']';
  address_ = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https", host, port);
  state_->accept();
  for (int thread = 0; thread < networkThreadCount; ++thread)
    state_->threads.emplace_back([this] { state_->network.run(); });
}

HttpServer::~HttpServer() {
  asio::post(state_->acceptor.get_executor(), [this] {
    state_->acceptor.close();
    state_->pause.cancel();
  });
  state_->join();
  state_->network.stop();
  state_->threads.clear();
}

}  // namespace server
