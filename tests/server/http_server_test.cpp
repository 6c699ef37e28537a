/*
 * Drives an HTTP server over real loopback sockets, and the admission rules behind it in memory.
 * The socket tests start a server with a small handler, send it bytes at a pace they choose, and
 * judge it by who still waits, who was closed and which status came back. Clients bind to
 * different 127.x addresses because limits are counted by address, and tests often sleep before
 * they look, since the server works while the test thread rests. The admission tests use no
 * sockets: they enter addresses, advance tickets, reserve bytes and then list which connections
 * were shed.
 */
#include "server/http_server.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/storage/files.hpp"
#include "server/admission.hpp"
#include "support/temporary_folder.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A client that writes HTTP by hand, from any address of the loopback network.
class RawClient {
 public:
  // Binding before connecting fixes the source address that the server sees, so one machine can
  // play many players. The source port stays 0 and the kernel picks one. A failure is not thrown:
  // connected_ stays false, and send() and isWaiting() then return false.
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

  // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
  // whole test program. A partial write counts as failure; true means only that the kernel took
  // the bytes.
  bool send(std::string_view bytes) const {
    return connected_ && ::send(socket_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                             static_cast<ssize_t>(bytes.size());
  }

  /// Whether the server has neither closed the connection nor answered.
  bool isWaiting() const {
    char letter = 0;
    // The peek leaves an arrived byte in place for answer() to read, and MSG_DONTWAIT returns at
    // once. A closed connection gives 0, an answer gives 1 and a reset gives another errno, so
    // each of these counts as no longer waiting.
    return connected_ && recv(socket_.number(), &letter, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
  }

  /// All that the server sends until it closes, or until five seconds pass.
  std::string answer() const {
    std::string all;
    char part[4096];
    // Ends at 0 when the server closes and at -1 on a timeout or reset; either way what has come
    // so far is returned, so a silent server shows as an empty string.
    for (ssize_t got; (got = recv(socket_.number(), part, sizeof part, 0)) > 0;) all.append(part, got);
    return all;
  }

 private:
  platform::Descriptor socket_;
  bool connected_ = false;
};

/// Answers every request at once.
HttpServer quickServer(HttpServer::Options options = {}) {
  // The body is the client's address as the server hands it to the handler, so a test can read
  // back how a client is named.
  return HttpServer(options, [](const Request& request) { return Response{200, request.address}; });
}

/// A player's store, sent whole at once.
constexpr std::string_view wholeStore =
    "PUT /v1/documents/users/a HTTP/1.1\r\nContent-Length: 11\r\n\r\n{\"dat\":\"a\"}";

/// Stands for a connection, and tells whether it was shed.
struct Stand : Sheddable {
  // Only notes the call and closes nothing, so the ticket stays held until the test calls close().
  // This lets tests look at the time between being shed and being gone.
  void shed() override { wasShed = true; }
  bool wasShed = false;
};

/// Connections of the admission, each with the address it came from.
struct Crowd {
  explicit Crowd(const Admission::Limits& limits) : admission(limits) {}

  /// Whether it was let in.
  bool enter(const std::string& address) {
    // Both vectors grow together and only on success, so a refused connection takes no index and
    // the numbers in shed() count admitted connections alone.
    auto ticket = admission.enter(address);
    if (!ticket) return false;
    stands.push_back(std::make_shared<Stand>());
    ticket->watch(stands.back());
    tickets.push_back(std::move(ticket));
    return true;
  }
  // The connection must still be open: at() checks the index, but a closed one has an empty
  // optional that must not be dereferenced.
  Admission::Ticket& ticket(std::size_t connection) { return *tickets.at(connection); }
  // Destroys the ticket but keeps its slot, so later indexes do not move, and shed() goes on
  // listing a closed connection.
  void close(std::size_t connection) { tickets.at(connection).reset(); }
  /// Which of them were shed, in the order they came.
  std::vector<int> shed() const {
    std::vector<int> shed;
    for (std::size_t i = 0; i < stands.size(); ++i) {
      if (stands[i]->wasShed) shed.push_back(static_cast<int>(i));
    }
    return shed;
  }

  // Declared first and so destroyed last: no ticket outlives the admission that gave it.
  Admission admission;
  std::vector<std::shared_ptr<Stand>> stands;
  std::vector<std::optional<Admission::Ticket>> tickets;  ///< None once closed.
};

// Raises the soft limit on open files to the hard one, which needs no privilege and lasts for the
// whole process. Both ends of every connection live here, so hundreds of clients can pass a common
// soft limit of 1024.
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
  // Makes 480 attempts. The count expected below needs a limit per address of at most 24, and a
  // house with room for twenty addresses at that limit.
  constexpr int addresses = 20, tries = 24;
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int address = 0; address < addresses; ++address) {
    for (int connection = 0; connection < tries; ++connection) {
      slow.push_back(std::make_unique<RawClient>(fmt::format("127.0.0.{}", address + 2), http.address()));
      // The result is ignored, because connections over the limit may already be closed.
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
  // At one byte every 100 ms about 30 bytes can come in the three seconds of the loop, so a body
  // of 100 is never finished by dripping.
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
    // For the silent case this sends nothing and 0 equals 0, so it checks just that the connection
    // was made.
    ASSERT_TRUE(client.send(start));
    const auto began = Clock::now();
    while (client.isWaiting() && Clock::now() - began < 3s) {
      if (!drip.empty()) client.send(drip);
      std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(client.isWaiting());
    // Data arrives every 100 ms, so a deadline that began anew with each byte would leave the
    // client waiting until the loop gives up at 3 s. The bound allows half a second beyond the
    // deadline of 1 s.
    EXPECT_LT(Clock::now() - began, 1500ms);
  }
}

TEST(HttpServer, ABodyAnnouncedOverTheLimitIsAnsweredWith413) {
  const HttpServer http = quickServer();
  // The second round has body bytes under way when the refusal is written. Closing a TCP socket
  // with unread input can reset the connection and lose the answer, so the 413 must arrive whole
  // in this case too.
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
  // Including the blank line before the address shows that the address is the whole body.
  EXPECT_THAT(client.answer(), testing::EndsWith("\r\n\r\n127.0.0.7"));

  // The first 64 bits of ::1 are all zero, so the client is named by its network, "::/64", and not
  // by its full address.
  const HttpServer overIPv6 = quickServer({.host = "::1"});
  const auto result = httplib::Client(overIPv6.address()).Get("/v1/settings");
  ASSERT_TRUE(result) << to_string(result.error());
  EXPECT_EQ(result->body, "::/64");
}

TEST(Admission, AFullHouseShedsFromTheAddressWithMostAndOfItsTheConnectionThatHasComeLeastFar) {
  Crowd crowd({.connectionsPerAddress = 4, .connections = 6, .bodyBytes = 100});
  // Fills all six places: 0 to 2 are a's, 3 and 4 are b's, and 5 is c's.
  for (const char* address : {"a", "a", "a", "b", "b", "c"}) ASSERT_TRUE(crowd.enter(address));
  ASSERT_TRUE(crowd.ticket(0).advance(Progress::whole));  // Being answered: never shed.
  ASSERT_TRUE(crowd.ticket(1).advance(Progress::headed));
  EXPECT_TRUE(crowd.shed().empty());

  EXPECT_TRUE(crowd.enter("d"));
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(2));  // Of a's, the one still silent.
  // Gives the place back, so that six are held again: 0 and 1 by a, 3 and 4 by b, 5 by c and 6 by
  // d. The next to enter finds the house full once more.
  crowd.close(2);
  EXPECT_TRUE(crowd.enter("d"));
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(2, 3));  // a and b have two each: b's has come least far.
  EXPECT_FALSE(crowd.ticket(3).advance(Progress::headed)) << "one being shed goes no further";

  // Another comes before b's has closed: room is made again, and not from the one already being shed.
  EXPECT_TRUE(crowd.enter("e"));
  // Connection 4 is b's other one: still silent, unlike a's connection 1, and older than both of
  // d's.
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(2, 3, 4));
}

TEST(Admission, ANewConnectionGoesOnlyAfterThoseThatHaveWaitedLongerWithTheirHeadsIn) {
  Crowd crowd({.connectionsPerAddress = 4, .connections = 3, .bodyBytes = 100});
  for (const char* address : {"a", "b"}) ASSERT_TRUE(crowd.enter(address));
  // b's head comes in first although a connected first, which tells the order of heads from the
  // order of arrival.
  ASSERT_TRUE(crowd.ticket(1).advance(Progress::headed));
  ASSERT_TRUE(crowd.ticket(0).advance(Progress::headed));
  ASSERT_TRUE(crowd.enter("player"));  // Still in its handshake when the next comes.
  EXPECT_TRUE(crowd.enter("c"));
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(1)) << "b's head came before a's";
  EXPECT_TRUE(crowd.enter("d"));
  // The list is by index, not by time: 1 was shed before 0.
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(0, 1));
}

TEST(Admission, OnlyConnectionsStillReceivingAreShedAndOnlySoManyAtOnce) {
  Crowd crowd({.connectionsPerAddress = 40, .connections = 2, .bodyBytes = 100});
  ASSERT_TRUE(crowd.enter("a") && crowd.enter("a"));
  for (auto& ticket : crowd.tickets) ASSERT_TRUE(ticket->advance(Progress::whole));
  EXPECT_FALSE(crowd.enter("b"));

  // The limit per address is as high as the loop can count, so stopping before 50 must come from a
  // bound on connections that are shed but not yet closed.
  Crowd slow({.connectionsPerAddress = 100, .connections = 2, .bodyBytes = 100});
  int entered = 0;
  while (slow.enter("a") && entered < 100) ++entered;  // None of those shed ever closes.
  EXPECT_LT(entered, 50);
}

TEST(Admission, BodiesShareTheBudgetAndTheAddressThatHoldsMostGivesWay) {
  Crowd crowd({.connectionsPerAddress = 16, .connections = 100, .bodyBytes = 100});
  // Every call takes the next index, even when reserve() refuses the bytes. The reference is used
  // before another enter() can make the vector reallocate and leave it dangling.
  const auto body = [&](const std::string& address, std::size_t bytes) {
    EXPECT_TRUE(crowd.enter(address));
    Admission::Ticket& ticket = *crowd.tickets.back();
    return ticket.advance(Progress::headed) && ticket.reserve(bytes);
  };
  EXPECT_TRUE(body("a", 30));
  EXPECT_TRUE(body("a", 30));
  EXPECT_TRUE(body("b", 40));
  // The budget is full at 30 + 30 + 40 = 100. Shedding connection 0 frees 30, and 70 + 20 = 90
  // fits.
  EXPECT_TRUE(body("c", 20));  // a holds 60, more than c would: its oldest body gives way.
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(0));
  // 90 + 20 is over the budget, and b would hold 60 while a has 30 left and c has 20, so nobody
  // can be made to give way.
  EXPECT_FALSE(body("b", 20)) << "no address holds more than b would";
  EXPECT_FALSE(body("d", 200)) << "larger than the whole budget";

  // Takes 40 off the 90, so c's next 20 make 70 and nobody else is shed.
  crowd.ticket(2).release();  // b's body has been answered.
  EXPECT_TRUE(body("c", 20));
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(0));
}

TEST(Admission, WhenEveryAddressHoldsALittleTheBodiesThatHaveHadTheirPatienceGiveWay) {
  // With 25 bytes each, four bodies fill the budget and no address ever holds more than a newcomer
  // would, so only age can decide. After the sleep of 60 ms a and b are past their 50 ms. The
  // steps from c to g must all run within 50 ms, or c's body would be old enough to give way to g.
  Crowd crowd({.connectionsPerAddress = 16, .connections = 100, .bodyBytes = 100, .patience = 50ms});
  const auto body = [&](const std::string& address, std::size_t bytes) {
    EXPECT_TRUE(crowd.enter(address));
    Admission::Ticket& ticket = *crowd.tickets.back();
    return ticket.advance(Progress::headed) && ticket.reserve(bytes);
  };
  EXPECT_TRUE(body("a", 25));
  EXPECT_TRUE(body("b", 25));
  std::this_thread::sleep_for(60ms);
  EXPECT_TRUE(body("c", 25));
  EXPECT_TRUE(body("d", 25));
  EXPECT_TRUE(body("e", 25)) << "no address holds more than e would, but a has had its patience";
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(0));
  crowd.close(0);
  EXPECT_TRUE(body("f", 25));
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(0, 1));
  crowd.close(1);
  EXPECT_FALSE(body("g", 25)) << "what is left has come within its patience";
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(0, 1));
}

TEST(Admission, ABodyThatGivesWayIsClosedEvenWhenTheNewOneIsRefusedAfterAll) {
  Crowd crowd({.connectionsPerAddress = 16, .connections = 100, .bodyBytes = 100});
  for (int body = 0; body < 2; ++body) {
    ASSERT_TRUE(crowd.enter("a"));
    ASSERT_TRUE(crowd.ticket(body).advance(Progress::headed) && crowd.ticket(body).reserve(40));
  }
  ASSERT_TRUE(crowd.enter("b") && crowd.ticket(2).advance(Progress::headed));
  // a holds 80 and b would hold 70, so a's oldest goes. That leaves 40 + 70 = 110, still over 100,
  // and a's remaining 40 is less than 70, so b is refused although connection 0 has already been
  // given up.
  EXPECT_FALSE(crowd.ticket(2).reserve(70)) << "a holds more than b would only until one of its bodies goes";
  EXPECT_FALSE(crowd.ticket(0).advance(Progress::whole)) << "a's oldest no longer counts";
  EXPECT_THAT(crowd.shed(), testing::ElementsAre(0)) << "so it is closed, not left to its deadline";
}

TEST(HttpServer, AFullHouseOfIdleConnectionsFromManyAddressesStillLetsANewPlayerIn) {
  const HttpServer::Options options{.connections = 64};
  const HttpServer http = quickServer(options);
  std::vector<std::unique_ptr<RawClient>> idle;
  // The house of 64 fills only if the limit per address is at least 11, as six addresses then
  // bring 66 or more.
  for (int address = 0; address < 6; ++address) {
    for (int connection = 0; connection < options.connectionsPerAddress; ++connection)
      idle.push_back(std::make_unique<RawClient>(fmt::format("127.0.1.{}", address + 1), http.address()));
  }
  std::this_thread::sleep_for(200ms);  // The house fills, and what came last has shed what came first.

  for (int store = 0; store < 10; ++store) {
    const RawClient player("127.0.0.9", http.address());
    ASSERT_TRUE(player.send(wholeStore));
    EXPECT_THAT(player.answer(), testing::StartsWith("HTTP/1.1 200")) << store;
  }
  const auto held = std::ranges::count_if(idle, &RawClient::isWaiting);
  // If each of the ten stores cost an idle connection, 54 would be left. Holding 60 means that a
  // player's place is used again by the next one.
  EXPECT_GE(held, 60) << "only as many are shed as come";
  EXPECT_LE(held, 64);
}

TEST(HttpServer, AFullHouseOfAnsweredConnectionsThatAreKeptOpenStillLetsANewPlayerIn) {
  const HttpServer::Options options{.connections = 32};
  const HttpServer http = quickServer(options);
  std::vector<std::unique_ptr<RawClient>> kept;
  for (int address = 0; address < 2; ++address) {
    // Two addresses fill the house of 32 only if each may hold at least 16.
    for (int connection = 0; connection < options.connectionsPerAddress; ++connection) {
      kept.push_back(std::make_unique<RawClient>(fmt::format("127.0.1.{}", address + 1), http.address()));
      ASSERT_TRUE(kept.back()->send("GET /v1/settings HTTP/1.1\r\n\r\n"));  // And never closes.
    }
  }
  std::this_thread::sleep_for(200ms);  // All are answered, and wait for their clients to close.

  for (int store = 0; store < 4; ++store) {
    const RawClient player("127.0.0.9", http.address());
    ASSERT_TRUE(player.send(wholeStore));
    EXPECT_THAT(player.answer(), testing::StartsWith("HTTP/1.1 200")) << store;
  }
}

TEST(HttpServer, AFullHouseOfRequestsWaitingForWorkersStillLetsANewPlayerIn) {
  // Declared before the server, so it outlives the handler that reads it by reference.
  std::atomic<bool> slow = true;  // As a disk that has stalled: every worker is taken, and more wait.
  const HttpServer::Options options{.connections = 64};
  const HttpServer http(options, [&](const Request&) {
    while (slow) std::this_thread::sleep_for(10ms);
    return Response{200, "{}"};
  });
  std::vector<std::unique_ptr<RawClient>> storing;
  for (int address = 0; address < 4; ++address) {
    for (int connection = 0; connection < options.connectionsPerAddress; ++connection) {
      storing.push_back(std::make_unique<RawClient>(fmt::format("127.0.1.{}", address + 1), http.address()));
      ASSERT_TRUE(storing.back()->send(wholeStore));
    }
  }
  std::this_thread::sleep_for(200ms);

  const RawClient player("127.0.0.9", http.address());
  ASSERT_TRUE(player.send(wholeStore));
  // The player must come in while the workers are still stalled. Were they let go sooner, the
  // queue would drain and nobody would have to give way.
  std::this_thread::sleep_for(100ms);
  slow = false;
  EXPECT_THAT(player.answer(), testing::StartsWith("HTTP/1.1 200"));
  const auto busy = std::ranges::count_if(
      storing, [](const auto& client) { return client->answer().starts_with("HTTP/1.1 503"); });
  EXPECT_EQ(busy, 1) << "one that was waiting for a worker gave way, with a busy server's answer";
}

TEST(HttpServer, BodiesBeyondTheBudgetAreRefusedBeforeTheyAreReadUnlessAnotherAddressHoldsMore) {
  const HttpServer http = quickServer({.bodyBudget = 4 * largestBody});
  const std::string head =
      fmt::format("PUT /v1/documents/users/a HTTP/1.1\r\nContent-Length: {}\r\n\r\n", largestBody);
  std::vector<std::unique_ptr<RawClient>> holders;
  for (int holder = 0; holder < 4; ++holder) {
    holders.push_back(std::make_unique<RawClient>("127.0.0.2", http.address()));
    // One byte short, so each body stays unfinished and keeps its whole share; four of them use up
    // the budget.
    ASSERT_TRUE(holders.back()->send(head + std::string(largestBody - 1, 'x')));
  }
  std::this_thread::sleep_for(200ms);

  const RawClient greedy("127.0.0.2", http.address());
  // Sends the head alone, so a refusal can rest only on the announced length. Its own address
  // holds all the budget, so there is no other address to take from.
  ASSERT_TRUE(greedy.send(head));
  const std::string refused = greedy.answer();
  EXPECT_THAT(refused, testing::StartsWith("HTTP/1.1 503"));
  EXPECT_THAT(refused, testing::EndsWith(refusal(ErrorCode::unavailable).body));

  const RawClient player("127.0.0.9", http.address());
  ASSERT_TRUE(player.send(wholeStore));
  EXPECT_THAT(player.answer(), testing::StartsWith("HTTP/1.1 200"));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(std::ranges::count_if(holders, &RawClient::isWaiting), 3) << "one gave way to the player";
}

TEST(HttpServer, BodiesHeldFromManyAddressesThatEachHoldAsLittleAsAPlayerStillLetThePlayersStoreIn) {
  constexpr std::size_t size = std::size_t{16} * 1024, holders = 8;
  // Eight bodies of 16 KiB fill the budget of 128 KiB exactly. The player asks for 16 KiB as well,
  // so no address holds more than it would, and room can come only from a body that has waited too
  // long.
  const HttpServer http = quickServer({.bodyBudget = holders * size});
  const std::string head =
      fmt::format("PUT /v1/documents/users/a HTTP/1.1\r\nContent-Length: {}\r\n\r\n", size);
  std::vector<std::unique_ptr<RawClient>> held;
  for (std::size_t holder = 0; holder < holders; ++holder) {
    held.push_back(std::make_unique<RawClient>(fmt::format("127.0.2.{}", holder + 1), http.address()));
    ASSERT_TRUE(held.back()->send(head + std::string(size - 1, 'x')));
  }
  std::this_thread::sleep_for(1200ms);  // Longer than a player's body takes to come.

  const RawClient player("127.0.0.9", http.address());
  ASSERT_TRUE(player.send(head + std::string(size, 'p')));
  EXPECT_THAT(player.answer(), testing::StartsWith("HTTP/1.1 200"));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(std::ranges::count_if(held, &RawClient::isWaiting), holders - 1) << "the oldest gave way";
}

TEST(HttpServer, ALargeAnswerThatWaitsForItsClientTakesAShareOfTheBudget) {
  // A GET brings no body, so its 503 comes from the answer alone: 300 KiB is more than the whole
  // budget of 256 KiB. Other methods get ten bytes.
  const HttpServer http({.bodyBudget = std::size_t{256} * 1024}, [](const Request& request) {
    return Response{200, std::string(request.method == "GET" ? 300 * 1024 : 10, 'x')};
  });
  const RawClient reader("127.0.0.2", http.address());
  ASSERT_TRUE(reader.send("GET /v1/documents/users/a HTTP/1.1\r\n\r\n"));
  EXPECT_THAT(reader.answer(), testing::StartsWith("HTTP/1.1 503"));
  const RawClient player("127.0.0.3", http.address());
  ASSERT_TRUE(player.send(wholeStore));
  EXPECT_THAT(player.answer(), testing::StartsWith("HTTP/1.1 200")) << "a small answer is always given";
}

TEST(HttpServer, AnAnswerOverTLS13IsNotHeldBackForTheClientsAcknowledgement) {
  const support::TemporaryFolder folder;
  const std::string certificate = folder / "cert.pem", key = folder / "key.pem";
  const std::string make = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test -out {} -keyout "
      "{} "
      "2>/dev/null",
      certificate, key);
  // Needs the openssl program on the path; without it the test stops here.
  ASSERT_EQ(std::system(make.c_str()), 0);
  const HttpServer http = quickServer({.certificate = certificate, .key = key});
  const int port = std::stoi(http.address().substr(http.address().rfind(':') + 1));

  std::vector<Clock::duration> took;
  // The median of nine is the fifth, so up to four slow rounds on a busy machine do not fail the
  // test.
  for (int request = 0; request < 9; ++request) {
    httplib::SSLClient client("127.0.0.1", port);  // A new connection each time, as the game makes them.
    client.enable_server_certificate_verification(false);
    client.set_tcp_nodelay(true);
    SSL_CTX_set_min_proto_version(client.ssl_context(), TLS1_3_VERSION);
    // The client connects inside Get, so the time covers the TCP and TLS handshakes as well as the
    // answer.
    const auto began = Clock::now();
    const auto result = client.Get("/v1/settings");
    took.push_back(Clock::now() - began);
    ASSERT_TRUE(result) << to_string(result.error());
    EXPECT_EQ(result->status, 200);
  }
  std::ranges::sort(took);
  EXPECT_LT(took[took.size() / 2], 25ms) << "a delayed acknowledgement takes 40 ms";
  RecordProperty(
      "medianMs",
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took[took.size() / 2]).count()));
}

TEST(HttpServer, CostlyRequestsQueueForWorkersOfTheirOwnAndHandlersLearnWhenEachCameWhole) {
  std::atomic<int> costly = 0, mostAtOnce = 0;
  const HttpServer http(
      {.isCostly = [](const Request& request) { return request.path == "/costly"; }, .costlyWorkers = 2},
      [&](const Request& request) {
        if (request.path == "/costly") {
          const int atOnce = ++costly;
          // Raises the maximum without a lock. A failed exchange loads the current value into
          // most, so the loop ends once this count is stored or another thread has stored one at
          // least as high.
          for (int most = mostAtOnce; most < atOnce && !mostAtOnce.compare_exchange_weak(most, atOnce);) {
          }
          std::this_thread::sleep_for(300ms);
          --costly;
        }
        const auto now = std::chrono::steady_clock::now();
        // Rules out a time that was never set as well as one in the future. The last costly
        // requests queue for about 900 ms, well within the 5 s.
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
  // Eight requests of 300 ms on two workers take about 1.2 s. Asked 100 ms in, a request behind
  // them in one shared queue would wait about 1.1 s.
  EXPECT_LT(waited, 200ms);
  // Joins every thread, so the maximum is final when it is read.
  queued.clear();
  EXPECT_EQ(mostAtOnce, 2);
}

TEST(HttpServer, CostlyRequestsWaitInHalfOfTheHouseAtMostAndTheRestAreAnsweredAtOnce) {
  std::atomic<bool> hashing = true;
  const HttpServer::Options options{
      .connections = 32,
      .isCostly = [](const Request& request) { return request.method == "POST"; },
      .costlyWorkers = 1};
  const HttpServer http(options, [&](const Request& request) {
    while (request.method == "POST" && hashing) std::this_thread::sleep_for(10ms);
    return Response{200, "{}"};
  });
  std::vector<std::unique_ptr<RawClient>> costly;
  for (int address = 0; address < 2; ++address) {
    for (int connection = 0; connection < options.connectionsPerAddress; ++connection) {
      costly.push_back(std::make_unique<RawClient>(fmt::format("127.0.1.{}", address + 1), http.address()));
      ASSERT_TRUE(costly.back()->send("POST /v1/session HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"));
    }
  }
  std::this_thread::sleep_for(200ms);
  const auto waiting = std::ranges::count_if(costly, &RawClient::isWaiting);
  // One or none being answered, and half of the house waiting for it.
  EXPECT_GE(waiting, 16);
  // One worker holds one request and 16 more may queue, which is half of 32; the others must have
  // had their 503 by now.
  EXPECT_LE(waiting, 17);

  const RawClient player("127.0.0.9", http.address());
  ASSERT_TRUE(player.send(wholeStore));
  EXPECT_THAT(player.answer(), testing::StartsWith("HTTP/1.1 200"));
  for (const auto& client : costly) {
    if (!client->isWaiting()) {
      EXPECT_THAT(client->answer(), testing::StartsWith("HTTP/1.1 503"));
    }
  }
  // Lets the worker leave its loop before the server is destroyed at the end of the test.
  hashing = false;
}

}  // namespace server
