#include "server/http_server.hpp"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

using Routing = httplib::Server::HandlerResponse;

constexpr std::size_t workerCount = 32;

void answer(httplib::Response& out, const Response& response) {
  out.status = response.status;
  out.set_header("Cache-Control", "no-store");
  out.set_content(response.body, "application/json");
}

/// The library limits only a body whose plain length is announced, so no other is read.
Routing screen(const httplib::Request& in, httplib::Response& out) {
  // It also throws, where nothing catches, at a range beyond the end of an answer.
  const_cast<httplib::Request&>(in).ranges.clear();
  const bool bodiless = in.method == "GET" || in.method == "DELETE";
  const bool encoded = in.has_header("Transfer-Encoding") || in.has_header("Content-Encoding");
  if (!encoded && (bodiless || in.has_header("Content-Length"))) return Routing::Unhandled;
  answer(out, refusal(ErrorCode::malformedRequest));
  return Routing::Handled;
}

/// Gives the library's own refusals a body like ours.
void explain(const httplib::Request& in, httplib::Response& out) {
  const_cast<httplib::Request&>(in).ranges.clear();
  if (out.body.empty())
    answer(out, refusal(out.status == 413 ? ErrorCode::tooLarge : ErrorCode::malformedRequest));
}

Request requestOf(const httplib::Request& in) {
  constexpr std::string_view bearer = "Bearer ";
  const std::string authorization = in.get_header_value("Authorization");
  return {in.method, in.path, authorization.starts_with(bearer) ? authorization.substr(bearer.size()) : "",
          in.body, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
}

std::unique_ptr<httplib::Server> makeServer(const HttpServer::Options& options) {
  if (options.certificate.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
  if (!server->is_valid()) throw std::runtime_error("the certificate or its key cannot be used");
  SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_2_VERSION);
  return server;
}

/// Gives the port.
int bind(httplib::Server& server, const HttpServer::Options& options) {
  // The library's default would let a second server share the port unnoticed.
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  const int port = options.port == 0 ? server.bind_to_any_port(options.host) : options.port;
  if (port < 0 || (options.port != 0 && !server.bind_to_port(options.host, port))) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
  }
  return port;
}

}  // namespace

HttpServer::HttpServer(const Options& options, Handler handler) : server_(makeServer(options)) {
  const httplib::Server::Handler serve = [handler = std::move(handler)](const httplib::Request& in,
                                                                        httplib::Response& out) {
    try {
      answer(out, handler(requestOf(in)));
    } catch (const std::exception& failure) {
      fmt::print(stderr, "A request failed: {}\n", failure.what());
      answer(out, refusal(ErrorCode::internal));
    }
  };
  const std::string anyPath = ".{0,200}";
  server_->Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve).Delete(anyPath, serve);
  server_->set_pre_routing_handler(screen).set_error_handler(httplib::Server::Handler{explain});
  server_->set_payload_max_length(largestBody).set_keep_alive_max_count(1);
  server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(workerCount).release(); };

  const std::string host =
      options.host.find(':') == std::string::npos ? options.host : '[' + options.host + ']';
  address_ = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https", host,
                         bind(*server_, options));
  listener_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running())
    std::this_thread::sleep_for(std::chrono::milliseconds{1});  // Or `stop` is lost.
}

HttpServer::~HttpServer() { server_->stop(); }

}  // namespace server
