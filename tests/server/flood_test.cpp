// The real server against many addresses at once, each of which keeps to its own limits. Loopback has the
// whole of 127.0.0.0/8, so each client binds its socket to an address of its own before it connects.

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "platform/storage/files.hpp"
#include "server/protocol.hpp"
#include "support/server_process.hpp"
#include "support/temporary_folder.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Asks as the game does, from one address, with ten seconds for the whole exchange; but by hand, so that a
/// crowd of them costs the machine little more than their sockets.
class Caller {
 public:
  Caller(const std::string& server, const std::string& from) : from_(from) {
    // The port is what follows the last colon of the server's address.
    target_.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server.substr(server.rfind(':') + 1))));
    inet_pton(AF_INET, "127.0.0.1", &target_.sin_addr);
  }

  /// The status, 0 when no answer came; and how long it took.
  std::pair<int, Clock::duration> send(const std::string& method, const std::string& path,
                                       const std::string& body = "", const std::string& token = "") {
    const auto asked = Clock::now();
    // The header for the token is sent even when the token is empty, as it is for requests made
    // before any sign-in.
    const int status =
        exchange(fmt::format("{} {} HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer {}\r\n"
                             "Content-Length: {}\r\n\r\n{}",
                             method, path, token, body.size(), body));
    return {status, Clock::now() - asked};
  }

  // Belongs to the latest send, and is empty if that one got no answer.
  const std::string& lastBody() const { return body_; }

 private:
  int exchange(std::string_view request) {
    body_.clear();
    const platform::Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    if (socket.number() < 0) return 0;
    // The port stays 0, so the system picks a free one; only the address is fixed. The bind must
    // come before the connect, which would otherwise choose the source address itself.
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from_.c_str(), &source.sin_addr);
    const timeval patience{.tv_sec = 10};
    setsockopt(socket.number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket.number(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // Tried in this order, and the first failure ends it with status 0; a request sent only in
    // part counts as failed too. MSG_NOSIGNAL turns a connection closed by the server into an
    // error, where SIGPIPE would end the whole test.
    if (bind(socket.number(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket.number(), reinterpret_cast<const sockaddr*>(&target_), sizeof target_) != 0 ||
        ::send(socket.number(), request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size()))
      return 0;
    std::string answer;
    char part[4096];
    // Reads until the server closes the connection, which gives 0, or until the wait runs out,
    // which gives -1.
    for (ssize_t got; (got = recv(socket.number(), part, sizeof part, 0)) > 0;) answer.append(part, got);
    const std::size_t head = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || head == std::string::npos) return 0;
    body_ = answer.substr(head + 4);
    // `HTTP/1.1 ` takes 9 characters, so the three digits of the status begin at index 9.
    return std::stoi(answer.substr(9, 3));
  }

  std::string from_;
  sockaddr_in target_{.sin_family = AF_INET};
  std::string body_;
};

std::string credential(const std::string& email, const std::string& password) {
  return encode({{"email", email}, {"password", password}});
}

/// What a crowd of requests came to.
struct Tally {
  // Called from many threads at once, hence the lock. The summary takes none, so it is for when
  // those threads have been joined.
  void add(int status, Clock::duration took) {
    const std::scoped_lock lock(mutex);
    ++statuses[status];
    longest = std::max(longest, took);
  }

  std::string summary() const {
    std::string text;
    for (const auto& [status, count] : statuses) text += fmt::format("{}: {}, ", status, count);
    return text + fmt::format("longest {:.0f} ms", Milliseconds(longest).count());
  }

  std::mutex mutex;
  std::map<int, int> statuses;
  Clock::duration longest{};
};

}  // namespace

// One player saves four times a second while 40 addresses make 400 accounts and then send 1200
// wrong sign-ins. The statuses that the crowd receives are reported but not judged; what counts is
// that every save succeeds within a second.
TEST(ManyAddresses, NewAccountsAndWrongSignInsFromFortyAddressesHoldNoSaveForASecond) {
  constexpr int addresses = 40, accountsEach = 10, signInsEach = 30, connectionsEach = 15;
  const support::TemporaryFolder folder;
  const support::ServerProcess server({"--db", folder / "saves.db"});

  Caller player(server.address(), "127.0.0.1");
  ASSERT_EQ(player.send("POST", std::string(paths::guests)).first, 200);
  const Fields session = decode(player.lastBody()).value();
  const std::string token = std::get<std::string>(session.at("token"));
  const std::string document = std::string(paths::users) + std::get<std::string>(session.at("id"));
  const std::string save = encode({{"dat", std::string(20000, 's')}});

  // Atomic because this thread clears it while the storing one reads it. The two variables below
  // need no lock: only the storing thread uses them until it is joined.
  std::atomic<bool> flooding = true;
  std::vector<Clock::duration> stores;
  int storesFailed = 0;
  std::jthread storing([&] {
    // The times lie on a fixed grid of 250 ms, whatever a store takes. After one of 600 ms the
    // overdue ones follow without a pause.
    for (auto next = Clock::now(); flooding; next += 250ms) {
      std::this_thread::sleep_until(next);
      const auto [status, took] = player.send("PUT", document, save, token);
      stores.push_back(took);
      storesFailed += status != 200;
    }
  });

  // Each address makes its accounts, all at once, then guesses their passwords wrong, three times each.
  Tally made, guessed;
  const auto began = Clock::now();
  {
    // The threads are joined at the end of this block, so the time measured after it covers the
    // whole flood.
    std::vector<std::jthread> attackers;
    for (int address = 0; address < addresses; ++address) {
      attackers.emplace_back([&, address] {
        const std::string from = fmt::format("127.0.{}.{}", 1 + address / 200, 1 + address % 200);
        const auto email = [&](int account) { return fmt::format("a{}-{}@example.org", address, account); };
        // Shares the requests out among the connections in turn: with 15 connections and 30
        // requests, number 3 sends requests 3 and 18. It returns only when all of them are done,
        // so an address has finished making its accounts before it starts to guess.
        const auto crowd = [&](int connections, int requests, const auto& request) {
          std::vector<std::jthread> callers;
          for (int connection = 0; connection < connections; ++connection) {
            callers.emplace_back([&, connection] {
              Caller caller(server.address(), from);
              for (int next = connection; next < requests; next += connections) request(caller, next);
            });
          }
        };
        crowd(accountsEach, accountsEach, [&](Caller& caller, int account) {
          const auto [status, took] =
              caller.send("POST", std::string(paths::accounts), credential(email(account), "the right one"));
          made.add(status, took);
        });
        crowd(connectionsEach, signInsEach, [&](Caller& caller, int guess) {
          // 30 guesses over 10 accounts: guesses 4, 14 and 24 go to account 4.
          const auto [status, took] = caller.send("POST", std::string(paths::session),
                                                  credential(email(guess % accountsEach), "a wrong one"));
          guessed.add(status, took);
        });
      });
    }
  }
  const auto flood = Clock::now() - began;
  flooding = false;
  // The last store may still be under way; the figures may be read only after it.
  storing.join();

  const Clock::duration slowest = std::ranges::max(stores);
  const std::string figures = fmt::format(
      "flood of {} addresses over {:.1f} s; new accounts {}; sign-ins {}; the player stored {} times, {} "
      "failed, "
      "the slowest in {:.0f} ms",
      addresses, std::chrono::duration<double>(flood).count(), made.summary(), guessed.summary(),
      stores.size(), storesFailed, Milliseconds(slowest).count());
  fmt::print("{}\n", figures);
  // Puts the figures into the test's report as well as into its output.
  RecordProperty("figures", figures);
  EXPECT_EQ(storesFailed, 0);
  EXPECT_LT(slowest, 1s);
}

TEST(ManyAddresses, EightDevicesOfAHouseholdSignInAtOnceWhileEightGuessesAtOnceAreHeldToFive) {
  const support::TemporaryFolder folder;
  const support::ServerProcess server({"--db", folder / "saves.db"});
  const std::string email = "household@example.org";
  // Made from a third address, so that the request does not count towards the two addresses
  // measured below.
  ASSERT_EQ(Caller(server.address(), "127.0.2.1")
                .send("POST", std::string(paths::accounts), credential(email, "the right one"))
                .first,
            200);
  const auto atOnce = [&](const std::string& from, const std::string& password) {
    Tally tally;
    std::vector<std::jthread> devices;
    for (int device = 0; device < 8; ++device) {
      devices.emplace_back([&] {
        const auto [status, took] =
            Caller(server.address(), from)
                .send("POST", std::string(paths::session), credential(email, password));
        tally.add(status, took);
      });
    }
    // Joins all eight threads, so that the tally is complete before it is read.
    devices.clear();
    return tally.statuses;
  };
  EXPECT_EQ(atOnce("127.0.2.2", "the right one"), (std::map<int, int>{{200, 8}}));
  // All eight are wrong, but only five are told so with 401; the other three are turned away with
  // 429.
  EXPECT_EQ(atOnce("127.0.2.3", "a wrong one"), (std::map<int, int>{{401, 5}, {429, 3}}));
  // The guesses from the other address have not shut the household out of its account.
  EXPECT_EQ(atOnce("127.0.2.2", "the right one"), (std::map<int, int>{{200, 8}}));
}

}  // namespace server
