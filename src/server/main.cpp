#include <fmt/core.h>
#include <malloc.h>

#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <csignal>

#include "server/http_server.hpp"
#include "server/service.hpp"

namespace {

void parseListen(const std::string& text, server::HttpServer::Options& options) {
  const std::size_t colon = text.rfind(':');
  const std::string port = colon == std::string::npos ? "" : text.substr(colon + 1);
  if (colon == 0 || port.empty() || !CLI::Range(0, 65535)(port).empty()) {
    throw CLI::ValidationError("--listen", "expected HOST:PORT");
  }
  options.host = text.substr(0, colon);
  std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
  options.port = std::stoi(port);
}

/// Each open connection holds a descriptor, and the usual soft limit of a thousand is far below what the
/// system allows a server.
void takeAllDescriptors() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

/// Each password hash maps 64 MB and unmaps it after, and while it does, no other thread can change the
/// process's maps. Were the heaps of the threads grown a page at a time, and given back and taken again as
/// connections come and go, the network threads would wait behind every hash, and new connections with them:
/// a flood of sign-ups held a store for seconds. So each heap is made whole at once, keeps what it has taken,
/// and holds the bodies too.
void keepHeaps() {
  constexpr int heapBytes = 64 << 20, keptBytes = 256 << 20, largestFromHeaps = 4 << 20;
  mallopt(M_TOP_PAD, heapBytes);
  mallopt(M_TRIM_THRESHOLD, keptBytes);
  mallopt(M_MMAP_THRESHOLD, largestFromHeaps);
}

/// Serves until the process is told to end.
void serve(const server::HttpServer::Options& options, server::Service& service) {
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);  // Before any thread starts, so that all inherit it.

  const server::HttpServer http(options,
                                [&](const server::Request& request) { return service.handle(request); });
  fmt::print("Listening on {}\n", http.address());
  std::fflush(stdout);
  int ending = 0;
  sigwait(&endings, &ending);
}

}  // namespace

int main(int argc, char** argv) try {
  server::HttpServer::Options options{.port = 8080, .isCostly = server::Service::hashes};
  std::filesystem::path database;
  server::Fields announced;

  CLI::App app{"Serves the accounts and cloud saves of Ashen Vigil."};
  app.add_option_function<std::string>(
      "--listen", [&](const std::string& text) { parseListen(text, options); },
      "HOST:PORT, 127.0.0.1:8080 by default; port 0 takes a free one");
  app.add_option("--db", database, "The database, created if it is missing")->required();
  auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate chain, for TLS");
  certificate->needs(app.add_option("--key", options.key, "Its private key")->needs(certificate));
  app.add_option("--connections", options.connections,
                 "Open connections in all, which set its memory; by default its descriptors less 64")
      ->check(CLI::PositiveNumber);
  app.add_option_function<std::size_t>(
         "--body-budget", [&](std::size_t megabytes) { options.bodyBudget = megabytes << 20; },
         "MB that the bodies being received may take in all, 64 by default")
      ->check(CLI::Range(1, 1 << 20));
  app.add_option_function<int>(
      "--version-code", [&](int code) { announced["versioncode"] = code; },
      "Announce the game's newest version");
  app.add_option_function<std::string>(
      "--update-text", [&](const std::string& text) { announced["contentUpdate"] = text; },
      "What older versions show in their update notice");
  CLI11_PARSE(app, argc, argv);

  takeAllDescriptors();
  keepHeaps();
  server::Service service(database);
  service.announce(announced);
  serve(options, service);
} catch (const std::exception& failure) {
  fmt::print(stderr, "ashen-vigil-server: {}\n", failure.what());
  return 1;
}
