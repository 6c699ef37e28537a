#include <fmt/core.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <charconv>
#include <csignal>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "besieged.hpp"
#include "engine/base/log.hpp"
#include "server/protocol.hpp"

// Floods the real server from many addresses of the loopback network, as a hostile internet would, while a
// player stores, and tells what the player and the server went through.
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Options {
  long descriptors = 1100;
  int addresses = 66, perAddress = 16;
  int stores = 120;
  std::chrono::milliseconds storeEvery{250};
  int bodies = 1280;
  std::size_t bodySize = server::largestBody;
  int tries = 100;
  bool tls = false;    ///< Whether the full house or the held bodies are served over TLS.
  bool heads = false;  ///< Whether each connection of the full house sends a head, and holds back its body.
  /// Whether each sends a whole request, and keeps the connection open after its answer.
  bool requests = false;
};

/// A folder for the server's database, gone at the end.
class Folder {
 public:
  Folder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ashen-floods-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
    path_ = pattern;
  }
  Folder(const Folder&) = delete;
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// A certificate for "localhost" and its key, in the folder; gives the server's arguments for them.
std::vector<std::string> certificateIn(const Folder& folder) {
  const std::string certificate = folder.path() / "cert.pem", key = folder.path() / "key.pem";
  const std::string make = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
      "-addext subjectAltName=DNS:localhost -out {} -keyout {} 2>/dev/null",
      certificate, key);
  if (std::system(make.c_str()) != 0)  // NOLINT(bugprone-command-processor): our own command line.
    throw std::runtime_error("openssl cannot make a certificate");
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);  // The game's transport trusts it as a private authority.
  return {"--cert", certificate, "--key", key};
}

/// Where the game's transport finds the server: by name, over TLS, as the certificate has it.
std::string gameAddressOf(const floods::BesiegedServer& server, bool tls) {
  return tls ? fmt::format("https://localhost:{}", server.port()) : server.address();
}

/// The n-th address of an attacker: none of them is 127.0.0.1, where the player is.
std::string attackerAddress(int block, int n) {
  return fmt::format("127.{}.{}.{}", block, n / 250, n % 250 + 1);
}

/// A progress record of the size that a player of some months stores.
std::string progressRecord() { return std::string(std::size_t{16} * 1024, 'p'); }

/// Many addresses hold their sixteen idle connections each, and open again each that the server closes, while
/// a player on an address of its own stores every quarter of a second.
void fullHouse(const Options& options) {
  const Folder folder;
  const floods::BesiegedServer server(folder.path(), options.descriptors,
                                      options.tls ? certificateIn(folder) : std::vector<std::string>{});
  floods::Player player(gameAddressOf(server, options.tls));

  struct Attacker {
    std::string source;
    int socket = -1;
    bool connected = false;
    bool answered = false;  ///< And the server has ended its side.
    Clock::time_point asked;
  };
  std::vector<Attacker> attackers;
  for (int address = 0; address < options.addresses; ++address) {
    for (int connection = 0; connection < options.perAddress; ++connection)
      attackers.push_back({attackerAddress(1, address)});
  }
  const auto reopen = [&](Attacker& attacker) {
    if (attacker.socket >= 0) close(attacker.socket);
    attacker.socket = floods::connectFrom(attacker.source, server.port());
    attacker.connected = attacker.answered = false;
  };
  // Answered, the server still waits a moment for the client to close: the attacker never does.
  const auto readAnswer = [](Attacker& attacker) {
    char part[4096];
    ssize_t got = 0;
    bool any = false;
    while ((got = recv(attacker.socket, part, sizeof part, MSG_DONTWAIT)) > 0) any = true;
    if (got == 0) attacker.answered = true;
    return any || got != 0;
  };
  for (Attacker& attacker : attackers) reopen(attacker);

  const std::string_view head =
      options.requests ? "GET /v1/settings HTTP/1.1\r\nHost: a\r\n\r\n"
                       : "PUT /v1/documents/users/someone HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\n\r\n";
  std::atomic<bool> over = false;
  long reopened = 0;
  floods::BesiegedServer::Memory most;
  int fewestHeld = 1 << 30, mostHeld = 0;
  std::jthread siege([&] {
    std::vector<pollfd> watched(attackers.size());
    for (auto second = Clock::now(); !over;) {
      for (std::size_t i = 0; i < attackers.size(); ++i) {
        const Attacker& attacker = attackers[i];
        const auto events = static_cast<short>(attacker.answered ? 0 : attacker.connected ? POLLIN : POLLOUT);
        watched[i] = {attacker.socket, events, 0};
      }
      poll(watched.data(), watched.size(), 20);
      int held = 0;
      for (std::size_t i = 0; i < attackers.size(); ++i) {
        Attacker& attacker = attackers[i];
        if (attacker.socket < 0) {
          reopen(attacker);
        } else if (!attacker.connected && watched[i].revents) {
          int failure = 0;
          socklen_t size = sizeof failure;
          getsockopt(attacker.socket, SOL_SOCKET, SO_ERROR, &failure, &size);
          if (failure == 0) {
            attacker.connected = true;
            attacker.asked = Clock::now();
            if (options.heads || options.requests)
              send(attacker.socket, head.data(), head.size(), MSG_NOSIGNAL);
          } else {
            reopen(attacker);
          }
        } else if (options.requests && attacker.connected) {
          // Closed at once, or answered and kept until the server gives up waiting.
          if (watched[i].revents && !readAnswer(attacker) && !attacker.answered) reopen(attacker);
          if (attacker.answered && Clock::now() - attacker.asked > 2100ms) {
            ++reopened;
            reopen(attacker);
          }
        } else if (attacker.connected && watched[i].revents && floods::isClosed(attacker.socket)) {
          ++reopened;
          reopen(attacker);
        }
        held += attacker.connected ? 1 : 0;
      }
      if (Clock::now() - second > 1s) {
        second = Clock::now();
        most.resident = std::max(most.resident, server.memory().resident);
        fewestHeld = std::min(fewestHeld, held);
        mostHeld = std::max(mostHeld, held);
      }
    }
    for (Attacker& attacker : attackers) close(attacker.socket);
  });

  std::this_thread::sleep_for(3s);  // The house fills.
  const std::string dat = progressRecord();
  int stored = 0;
  std::vector<double> took;
  std::map<int, int> failures;
  for (int store = 0; store < options.stores; ++store) {
    const auto next = Clock::now() + options.storeEvery;
    const auto result = player.store(dat);
    stored += result.done ? 1 : 0;
    if (!result.done) ++failures[result.status];
    took.push_back(static_cast<double>(result.took.count()));
    std::this_thread::sleep_until(next);
  }
  over = true;
  siege.join();

  fmt::print("Full house: {} addresses at {} {} each, against a server with {} descriptors{}.\n",
             options.addresses, options.perAddress,
             options.heads      ? "connections that send a head and hold back its body"
             : options.requests ? "connections that ask for the settings and keep the answer open"
                                : "idle connections",
             options.descriptors, options.tls ? ", over TLS" : "");
  fmt::print("  The attacker held {} to {} connections, and opened {} again that the server had closed.\n",
             fewestHeld, mostHeld, reopened);
  fmt::print("  The player stored {} times of {}: {}.\n", stored, options.stores, floods::describe(took));
  fmt::print("  The server's memory: at most {:.0f} MB resident, {:.0f} MB at its highest.\n", most.resident,
             server.memory().highest);
  for (const auto& [status, count] : failures)
    fmt::print("  {} stores failed with {}\n", count, status ? std::to_string(status) : "no answer");
}

/// One connection of the held bodies, over plain http or TLS, which never waits.
class Holder {
 public:
  Holder(int socket, SSL_CTX* tls) : socket_(socket), tls_(tls ? SSL_new(tls) : nullptr) {
    if (!tls_) return;
    SSL_set_fd(tls_, socket_);
    SSL_set_connect_state(tls_);
    SSL_set_mode(tls_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  }
  Holder(const Holder&) = delete;
  ~Holder() {
    if (tls_) SSL_free(tls_);
    close(socket_);
  }

  /// Sends what it can of the rest of the message, and reads what it can of the answer.
  void goOn(std::string_view message) {
    if (closed) return;
    if (sent < message.size()) {
      const std::string_view rest = message.substr(sent);
      const int size = static_cast<int>(std::min<std::size_t>(rest.size(), 1 << 20));
      const long wrote =
          tls_ ? SSL_write(tls_, rest.data(), size)
               : send(socket_, rest.data(), static_cast<std::size_t>(size), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (wrote > 0)
        sent += static_cast<std::size_t>(wrote);
      else if (failed(static_cast<int>(wrote)))
        closed = true;
    }
    char part[512];
    const long got =
        tls_ ? SSL_read(tls_, part, sizeof part) : recv(socket_, part, sizeof part, MSG_DONTWAIT);
    if (got > 0)
      answer.append(part, static_cast<std::size_t>(got));
    else if (got == 0 || failed(static_cast<int>(got)))
      closed = true;
  }

  int socket() const { return socket_; }

  std::size_t sent = 0;
  std::string answer;
  bool closed = false;

 private:
  /// Whether the connection is over, not only waiting.
  bool failed(int result) const {
    if (!tls_) return errno != EAGAIN;
    const int why = SSL_get_error(tls_, result);
    return why != SSL_ERROR_WANT_READ && why != SSL_ERROR_WANT_WRITE;
  }

  int socket_;
  SSL* tls_;
};

/// Many connections each send all of a body but its last byte, and hold it until the server closes them.
void heldBodies(const Options& options) {
  const Folder folder;
  const floods::BesiegedServer server(folder.path(), options.descriptors,
                                      options.tls ? certificateIn(folder) : std::vector<std::string>{});
  floods::Player player(gameAddressOf(server, options.tls));
  const auto before = server.memory();
  const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls(
      options.tls ? SSL_CTX_new(TLS_client_method()) : nullptr, SSL_CTX_free);

  const std::string message = fmt::format(
      "PUT /v1/documents/users/someone HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      options.bodySize, std::string(options.bodySize - 1, 'x'));
  std::vector<std::unique_ptr<Holder>> holders;
  holders.reserve(static_cast<std::size_t>(options.bodies));
  const int addresses = (options.bodies + options.perAddress - 1) / options.perAddress;
  for (int holder = 0; holder < options.bodies; ++holder) {
    holders.push_back(std::make_unique<Holder>(
        floods::connectFrom(attackerAddress(2, holder % addresses), server.port()), tls.get()));
  }

  const auto began = Clock::now();
  std::future<floods::Player::Store> store;
  floods::BesiegedServer::Memory most;
  std::vector<pollfd> watched(holders.size());
  // The server closes what is incomplete at ten seconds: until then, all is held.
  while (Clock::now() - began < 9500ms) {
    for (std::size_t i = 0; i < holders.size(); ++i) {
      const Holder& holder = *holders[i];
      const bool sending = !holder.closed && holder.sent < message.size();
      watched[i] = {holder.closed ? -1 : holder.socket(),
                    static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
    }
    poll(watched.data(), watched.size(), 50);
    for (std::size_t i = 0; i < holders.size(); ++i) {
      if (watched[i].revents) holders[i]->goOn(message);
    }
    const auto now = server.memory();
    most.resident = std::max(most.resident, now.resident);
    most.highest = std::max(most.highest, now.highest);
    if (!store.valid() && Clock::now() - began > 4s)
      store = std::async(std::launch::async, [&] { return player.store(progressRecord()); });
  }
  const auto stored = store.get();

  int held = 0, refused = 0, answered = 0, shed = 0, sending = 0;
  for (const auto& holder : holders) {
    if (holder->answer.starts_with("HTTP/1.1 503"))
      ++refused;
    else if (!holder->answer.empty())
      ++answered;
    else if (holder->closed)
      ++shed;
    else if (holder->sent == message.size())
      ++held;
    else
      ++sending;
  }
  fmt::print("Held bodies: {} connections from {} addresses, each sending {} KB but its last byte{}.\n",
             options.bodies, addresses, options.bodySize / 1024, options.tls ? ", over TLS" : "");
  fmt::print(
      "  At 9.5 s, {} held all their body but a byte, {} were refused with 503, {} had other answers,\n"
      "  {} were closed without an answer, {} were still sending.\n",
      held, refused, answered, shed, sending);
  fmt::print(
      "  The server's memory: {:.0f} MB resident before; during the flood at most {:.0f} MB resident, "
      "{:.0f} MB at its highest.\n",
      before.resident, most.resident, most.highest);
  fmt::print("  A player's store of {} KB meanwhile: {} in {} ms.\n", progressRecord().size() / 1024,
             stored.done ? "done" : fmt::format("failed ({})", stored.status), stored.took.count());
}

/// One exchange on a connection of its own from `source`, blocking; the status, 0 when no answer came.
int exchangeFrom(const std::string& source, int port, const std::string& request) {
  const int socket = floods::connectFrom(source, port);
  if (socket < 0) return 0;
  pollfd watched{socket, POLLOUT, 0};
  const auto end = Clock::now() + 10s;
  std::size_t sent = 0;
  std::string answer;
  while (Clock::now() < end) {
    watched.events = sent < request.size() ? POLLOUT : POLLIN;
    if (poll(&watched, 1, 100) <= 0) continue;
    if (sent < request.size()) {
      const ssize_t wrote = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) break;
      sent += static_cast<std::size_t>(wrote);
      continue;
    }
    char part[4096];
    const ssize_t got = recv(socket, part, sizeof part, 0);
    if (got <= 0) break;
    answer.append(part, static_cast<std::size_t>(got));
  }
  close(socket);
  int status = 0;
  if (answer.starts_with("HTTP/1.1 ") && answer.size() >= 12)
    std::from_chars(answer.data() + 9, answer.data() + 12, status);
  return status;
}

/// Many addresses each keep sixteen requests that hash in flight: sign-ups until their allowance is spent,
/// then wrong sign-ins to those accounts, each sent again as soon as it is answered; while a player on an
/// address of its own stores every quarter of a second.
void costlyHouse(const Options& options) {
  const Folder folder;
  const floods::BesiegedServer server(folder.path(), options.descriptors);
  floods::Player player(server.address());
  std::atomic<bool> over = false;
  std::mutex counting;
  std::map<std::string, std::map<int, int>> answers;
  {
    std::vector<std::jthread> attackers;
    for (int address = 0; address < options.addresses; ++address) {
      auto madeAll = std::make_shared<std::atomic<bool>>(false);
      auto next = std::make_shared<std::atomic<int>>(0);
      for (int connection = 0; connection < options.perAddress; ++connection) {
        attackers.emplace_back([&, address, madeAll, next] {
          const std::string source = attackerAddress(3, address);
          while (!over) {
            const bool signUp = !*madeAll;
            const std::string email = fmt::format("a{}-{}@example.org", address, signUp ? (*next)++ : 0);
            const std::string body = server::encode({{"email", email}, {"password", "a wrong one"}});
            const int status = exchangeFrom(
                source, server.port(),
                fmt::format("POST {} HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{}",
                            signUp ? server::paths::accounts : server::paths::session, body.size(), body));
            if (signUp && status == 429) *madeAll = true;
            const std::scoped_lock lock(counting);
            ++answers[signUp ? "sign-ups" : "sign-ins"][status];
          }
        });
      }
    }
    std::this_thread::sleep_for(1s);  // The house fills.
    const std::string dat = progressRecord();
    int stored = 0;
    std::vector<double> took;
    std::map<int, int> failures;
    for (int store = 0; store < options.stores; ++store) {
      const auto nextStore = Clock::now() + options.storeEvery;
      const auto result = player.store(dat);
      stored += result.done ? 1 : 0;
      if (!result.done) ++failures[result.status];
      took.push_back(static_cast<double>(result.took.count()));
      std::this_thread::sleep_until(nextStore);
    }
    over = true;
    fmt::print(
        "Costly house: {} addresses at {} requests that hash each, against a server with {} descriptors.\n",
        options.addresses, options.perAddress, options.descriptors);
    fmt::print("  The player stored {} times of {}: {}.\n", stored, options.stores, floods::describe(took));
    for (const auto& [status, count] : failures)
      fmt::print("  {} stores failed with {}\n", count, status ? std::to_string(status) : "no answer");
    fmt::print("  The server's memory: {:.0f} MB resident, {:.0f} MB at its highest.\n",
               server.memory().resident, server.memory().highest);
  }
  for (const auto& [kind, statuses] : answers) {
    std::string text;
    for (const auto& [status, count] : statuses) text += fmt::format(" {}: {},", status, count);
    fmt::print("  The attacker's {}:{}\n", kind, text);
  }
}

/// Many addresses each keep sixteen stores in flight, of their own guests' documents, each sent again as soon
/// as it is answered; while a player on an address of its own stores every quarter of a second.
void storingHouse(const Options& options) {
  const Folder folder;
  const floods::BesiegedServer server(folder.path(), options.descriptors);
  floods::Player player(server.address());
  std::atomic<bool> over = false;
  std::mutex counting;
  std::map<int, int> answers;
  const std::string dat = server::encode({{"dat", std::string(1024, 's')}});
  {
    std::vector<std::jthread> attackers;
    for (int address = 0; address < options.addresses; ++address) {
      const std::string source = attackerAddress(4, address);
      std::vector<std::pair<std::string, std::string>> guests;  // Path and token.
      for (int guest = 0; guest < 10; ++guest) {
        httplib::Client client("127.0.0.1", server.port());
        client.set_interface(source);
        const auto made = client.Post(std::string(server::paths::guests), "", "application/json");
        const auto session = server::decode(made ? made->body : "").value_or(server::Fields{});
        const auto* id = server::field<std::string>(session, "id");
        const auto* token = server::field<std::string>(session, "token");
        if (id && token) guests.emplace_back(std::string(server::paths::users) + *id, *token);
      }
      if (guests.empty()) throw std::runtime_error("the attacker could not sign up");
      for (int connection = 0; connection < options.perAddress; ++connection) {
        const auto& [path, token] = guests[static_cast<std::size_t>(connection) % guests.size()];
        const std::string request = fmt::format(
            "PUT {} HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", path,
            token, dat.size(), dat);
        attackers.emplace_back([&, source, request] {
          while (!over) {
            const int status = exchangeFrom(source, server.port(), request);
            const std::scoped_lock lock(counting);
            ++answers[status];
          }
        });
      }
    }
    std::this_thread::sleep_for(1s);  // The house fills.
    int stored = 0;
    std::vector<double> took;
    std::map<int, int> failures;
    for (int store = 0; store < options.stores; ++store) {
      const auto nextStore = Clock::now() + options.storeEvery;
      const auto result = player.store(progressRecord());
      stored += result.done ? 1 : 0;
      if (!result.done) ++failures[result.status];
      took.push_back(static_cast<double>(result.took.count()));
      std::this_thread::sleep_until(nextStore);
    }
    over = true;
    fmt::print("Storing house: {} addresses at {} stores each, against a server with {} descriptors.\n",
               options.addresses, options.perAddress, options.descriptors);
    fmt::print("  The player stored {} times of {}: {}.\n", stored, options.stores, floods::describe(took));
    for (const auto& [status, count] : failures)
      fmt::print("  {} stores failed with {}\n", count, status ? std::to_string(status) : "no answer");
  }
  std::string text;
  for (const auto& [status, count] : answers) text += fmt::format(" {}: {},", status, count);
  fmt::print("  The attacker's stores:{}\n", text);
}

/// Stores over TLS 1.3 and 1.2, each on a new connection as the game makes them.
void secureStores(const Options& options) {
  const Folder folder;
  const floods::BesiegedServer server(folder.path(), options.descriptors, certificateIn(folder));

  const auto clientOf = [&](int newest) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    client->enable_server_certificate_verification(false);
    client->set_tcp_nodelay(true);
    SSL_CTX_set_max_proto_version(client->ssl_context(), newest);
    return client;
  };
  const auto signedUp = clientOf(TLS1_3_VERSION)->Post("/v1/guests", "", "application/json");
  const auto session = server::decode(signedUp ? signedUp->body : "").value_or(server::Fields{});
  const auto* id = server::field<std::string>(session, "id");
  const auto* token = server::field<std::string>(session, "token");
  if (!id || !token) throw std::runtime_error("the guest could not sign up");
  const std::string path = std::string(server::paths::users) + *id;
  const httplib::Headers headers{{"Authorization", "Bearer " + *token}};
  const std::string body = server::encode({{"dat", std::string(1024, 'p')}});
  const auto storeOver = [&](int newest) {
    const auto result = clientOf(newest)->Put(path, headers, body, "application/json");
    return result && result->status == 200;
  };

  fmt::print("Stores over TLS, each on a new connection, {} of each:\n", options.tries);
  for (const auto& [name, version] : {std::pair{"1.3", TLS1_3_VERSION}, std::pair{"1.2", TLS1_2_VERSION}}) {
    std::vector<double> took;
    int failed = 0;
    for (int store = 0; store < options.tries; ++store) {
      const auto began = Clock::now();
      failed += storeOver(version) ? 0 : 1;
      took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
    fmt::print("  TLS {}: {}; {} failed\n", name, floods::describe(took), failed);
  }

  floods::Player player(gameAddressOf(server, true));
  std::vector<double> took;
  for (int store = 0; store < options.tries; ++store) {
    const auto result = player.store(progressRecord());
    took.push_back(static_cast<double>(result.took.count()));
  }
  fmt::print("  The game's own transport, storing {} KB: {}\n", progressRecord().size() / 1024,
             floods::describe(took));

  constexpr int clients = 32;
  std::atomic<int> done = 0;
  const auto end = Clock::now() + 5s;
  {
    std::vector<std::jthread> storing;
    storing.reserve(clients);
    for (int client = 0; client < clients; ++client) {
      storing.emplace_back([&] {
        while (Clock::now() < end) done += storeOver(TLS1_3_VERSION) ? 1 : 0;
      });
    }
  }
  fmt::print("  {} clients over TLS 1.3 stored {} times a second.\n", clients, done / 5);
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  const std::map<std::string, void (*)(const Options&)> floods{{"full-house", fullHouse},
                                                               {"held-bodies", heldBodies},
                                                               {"tls-stores", secureStores},
                                                               {"costly-house", costlyHouse},
                                                               {"storing-house", storingHouse}};
  std::string name;
  CLI::App arguments("Floods the real server from many loopback addresses while a player stores.");
  arguments.add_option("flood", name)->required()->check(CLI::IsMember(floods));
  arguments.add_option("--descriptors", options.descriptors, "The server's limit of open files");
  arguments.add_option("--addresses", options.addresses, "Attacking addresses of the full house");
  arguments.add_option("--per-address", options.perAddress, "Connections of each attacking address");
  arguments.add_option("--stores", options.stores, "The player's stores in the full house");
  arguments.add_option("--bodies", options.bodies, "Connections that hold a body");
  arguments.add_option_function<std::size_t>(
      "--body-kb", [&](std::size_t kilobytes) { options.bodySize = kilobytes * 1024; },
      "The size of each held body, 512 KB by default");
  arguments.add_option("--tries", options.tries, "Stores of each TLS version");
  arguments.add_flag("--tls", options.tls, "Serve the full house or the held bodies over TLS");
  arguments.add_flag("--heads", options.heads, "Each connection of the full house sends a head (plain http)")
      ->excludes("--tls");
  arguments
      .add_flag("--requests", options.requests, "Each asks for the settings and never closes (plain http)")
      ->excludes("--tls")
      ->excludes("--heads");
  CLI11_PARSE(arguments, argc, argv);
  if (name != "full-house" && !arguments.count("--descriptors")) options.descriptors = 20000;

  engine::log::setLevel(engine::log::Level::error);  // The player's failed stores are counted, not logged.
  std::signal(SIGPIPE, SIG_IGN);  // A connection that the server has closed fails its writes.
  rlimit limit{};                 // The attacker needs a descriptor for each of its connections.
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  floods.at(name)(options);
} catch (const std::exception& failure) {
  fmt::print(stderr, "floods: {}\n", failure.what());
  return 1;
}
