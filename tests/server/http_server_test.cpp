#include "server/http_server.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/storage/files.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A client that writes HTTP by hand, from any address of the loopback network.
class RawClient {
 public:
  RawClient(const std::string& from, const std::string& server) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in source{.sin_family = AF_INET}, target{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
    target.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server.substr(server.rfind(':') + 1))));
    const timeval patience{.tv_sec = 5};
    setsockopt(socket_.number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    connected_ = socket_.number() >= 0 &&
                 bind(socket_.number(), reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                 connect(socket_.number(), reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
  }

  bool send(std::string_view bytes) const {
    return connected_ && ::send(socket_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                             static_cast<ssize_t>(bytes.size());
  }

  /// Whether the server has neither closed the connection nor answered.
  bool isWaiting() const {
    char letter = 0;
    return connected_ && recv(socket_.number(), &letter, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
  }

  /// All that the server sends until it closes, or until five seconds pass.
  std::string answer() const {
    std::string all;
    char part[4096];
    for (ssize_t got; (got = recv(socket_.number(), part, sizeof part, 0)) > 0;) all.append(part, got);
    return all;
  }

 private:
  platform::Descriptor socket_;
  bool connected_ = false;
};

/// Answers every request at once.
HttpServer quickServer(HttpServer::Options options = {}) {
  return HttpServer(options, [](const Request& request) { return Response{200, request.address}; });
}

void openManyFiles() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

TEST(HttpServer, SlowClientsHoldNoWorkerAndOnlySoManyConnectionsFromEachAddress) {
  openManyFiles();
  const HttpServer::Options options;
  const HttpServer http = quickServer(options);
  constexpr int addresses = 20, tries = 24;
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int address = 0; address < addresses; ++address) {
    for (int connection = 0; connection < tries; ++connection) {
      slow.push_back(std::make_unique<RawClient>(fmt::format("127.0.0.{}", address + 2), http.address()));
      slow.back()->send("POST /v1/guests HTTP/1.1\r\n");
    }
  }

  // Each sends a line of its head every second, and never ends it; meanwhile other players are answered.
  httplib::Client other(http.address());
  std::vector<Clock::duration> waits;
  for (const auto end = Clock::now() + 4s; Clock::now() < end;) {
    for (const auto& client : slow) client->send("X-Slow: 1\r\n");
    for (const auto second = Clock::now() + 1s; Clock::now() < second;) {
      const auto asked = Clock::now();
      const auto result = other.Get("/v1/settings");
      ASSERT_TRUE(result) << to_string(result.error());
      EXPECT_EQ(result->status, 200);
      waits.push_back(Clock::now() - asked);
      std::this_thread::sleep_for(100ms);
    }
  }
  const auto held = std::ranges::count_if(slow, &RawClient::isWaiting);
  EXPECT_EQ(held, addresses * options.connectionsPerAddress);
  const auto longest = std::ranges::max(waits);
  EXPECT_LT(longest, 1s);
  RecordProperty("held", static_cast<int>(held));
  RecordProperty("answers", static_cast<int>(waits.size()));
  RecordProperty("longestWaitMs",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
}

TEST(HttpServer, ARequestThatIsSlowerThanItsDeadlineIsCutOff) {
  const HttpServer http = quickServer({.deadline = 1s});
  const std::string head = "PUT /v1/documents/users/a HTTP/1.1\r\nContent-Length: 100\r\n";
  const struct {
    const char* name;
    std::string start, drip;
  } cases[] = {
      {"silent", "", ""},
      {"a head that never ends", "GET /v1/settings HTTP/1.1\r\n", "X-Slow: 1\r\n"},
      {"a body that never ends", head + "\r\n", "x"},
  };
  for (const auto& [name, start, drip] : cases) {
    SCOPED_TRACE(name);
    const RawClient client("127.0.0.2", http.address());
    ASSERT_TRUE(client.send(start));
    const auto began = Clock::now();
    while (client.isWaiting() && Clock::now() - began < 3s) {
      if (!drip.empty()) client.send(drip);
      std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(client.isWaiting());
    EXPECT_LT(Clock::now() - began, 1500ms);
  }
}

TEST(HttpServer, ABodyAnnouncedOverTheLimitIsAnsweredWith413) {
  const HttpServer http = quickServer();
  for (const std::size_t sent : {std::size_t{0}, std::size_t{256} * 1024}) {
    SCOPED_TRACE(sent);
    const RawClient client("127.0.0.1", http.address());
    ASSERT_TRUE(
        client.send("PUT /v1/documents/users/a HTTP/1.1\r\nHost: a\r\nContent-Length: 100000000\r\n\r\n"));
    client.send(std::string(sent, 'x'));
    const std::string answer = client.answer();
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(answer, testing::EndsWith(refusal(ErrorCode::tooLarge).body));
  }
}

TEST(HttpServer, HandlersLearnTheAddressAndAnIPv6NetworkCountsAsOne) {
  const HttpServer http = quickServer();
  const RawClient client("127.0.0.7", http.address());
  client.send("GET /v1/settings HTTP/1.1\r\nHost: a\r\n\r\n");
  EXPECT_THAT(client.answer(), testing::EndsWith("\r\n\r\n127.0.0.7"));

  const HttpServer overIPv6 = quickServer({.host = "::1"});
  const auto result = httplib::Client(overIPv6.address()).Get("/v1/settings");
  ASSERT_TRUE(result) << to_string(result.error());
  EXPECT_EQ(result->body, "::/64");
}

TEST(HttpServer, CostlyRequestsQueueForWorkersOfTheirOwnAndHandlersLearnWhenEachCameWhole) {
  std::atomic<int> costly = 0, mostAtOnce = 0;
  const HttpServer http(
      {.isCostly = [](const Request& request) { return request.path == "/costly"; }, .costlyWorkers = 2},
      [&](const Request& request) {
        if (request.path == "/costly") {
          const int atOnce = ++costly;
          for (int most = mostAtOnce; most < atOnce && !mostAtOnce.compare_exchange_weak(most, atOnce);) {
          }
          std::this_thread::sleep_for(300ms);
          --costly;
        }
        const auto now = std::chrono::steady_clock::now();
        const bool received = request.received > now - 5s && request.received <= now;
        return Response{200, received ? "received" : "not received"};
      });
  std::vector<std::jthread> queued;
  for (int request = 0; request < 8; ++request) {
    queued.emplace_back([&] {
      const auto result = httplib::Client(http.address()).Post("/costly");
      ASSERT_TRUE(result) << to_string(result.error());
      EXPECT_EQ(result->body, "received");
    });
  }
  std::this_thread::sleep_for(100ms);
  const auto asked = Clock::now();
  const auto quick = httplib::Client(http.address()).Get("/quick");
  const auto waited = Clock::now() - asked;
  ASSERT_TRUE(quick) << to_string(quick.error());
  EXPECT_EQ(quick->body, "received");
  EXPECT_LT(waited, 200ms);
  queued.clear();
  EXPECT_EQ(mostAtOnce, 2);
}

}  // namespace server
