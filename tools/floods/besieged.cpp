#include "besieged.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <numeric>

#include "platform/storage/files.hpp"
#include "platform/web_address.hpp"
#include "server/protocol.hpp"

namespace floods {

using Clock = std::chrono::steady_clock;

BesiegedServer::BesiegedServer(const std::filesystem::path& folder, long descriptors,
                               std::vector<std::string> arguments) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ashen-vigil-server");
  arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0", "--db", folder / "saves.db"});
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const platform::Descriptor output(ends[0]);
  process_ = fork();
  if (process_ == 0) {
    // As `ulimit -n` would: the server may raise its soft limit, but not beyond this.
    const rlimit limit{static_cast<rlim_t>(descriptors), static_cast<rlim_t>(descriptors)};
    setrlimit(RLIMIT_NOFILE, &limit);
    dup2(ends[1], STDOUT_FILENO);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  close(ends[1]);
  std::string line;
  for (char letter; read(output.number(), &letter, 1) == 1 && letter != '\n';) line += letter;
  if (process_ < 0 || line.empty()) throw std::runtime_error("the server did not start");
  address_ = line.substr(line.rfind(' ') + 1);
}

BesiegedServer::~BesiegedServer() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

int BesiegedServer::port() const { return std::stoi(address_.substr(address_.rfind(':') + 1)); }

BesiegedServer::Memory BesiegedServer::memory() const {
  std::ifstream status(fmt::format("/proc/{}/status", process_));
  Memory memory;
  for (std::string name; status >> name;) {
    double kilobytes = 0;
    if (name == "VmRSS:" && status >> kilobytes) memory.resident = kilobytes / 1024;
    if (name == "VmHWM:" && status >> kilobytes) memory.highest = kilobytes / 1024;
  }
  return memory;
}

int connectFrom(const std::string& source, int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  // The port is chosen at the connection, so that the many connections of one address don't run out of them.
  const int yes = 1;
  setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
  sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET};
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
    close(socket);
    return -1;
  }
  return socket;
}

bool isClosed(int socket) {
  char letter = 0;
  const ssize_t got = recv(socket, &letter, 1, MSG_DONTWAIT | MSG_PEEK);
  return got == 0 || (got < 0 && errno != EAGAIN);
}

namespace {

server::Fields ask(platform::Transport& transport, const server::Request& request, int* status = nullptr) {
  const auto answer = transport.exchange(request, Clock::now() + std::chrono::seconds{10}, {});
  if (status) *status = answer ? answer->status : 0;
  if (!answer || answer->status != 200) return {};
  return server::decode(answer->body).value_or(server::Fields{});
}

}  // namespace

namespace {

platform::WebAddress addressOf(const std::string& server) {
  auto address = platform::WebAddress::parse(server);
  if (!address) throw std::runtime_error("no web address: " + server);
  return std::move(*address);
}

}  // namespace

Player::Player(const std::string& server) : transport_(platform::httpTransport(addressOf(server))) {
  const server::Fields session =
      ask(*transport_, {.method = "POST", .path = std::string(server::paths::guests)});
  const auto* id = server::field<std::string>(session, "id");
  const auto* token = server::field<std::string>(session, "token");
  if (!id || !token) throw std::runtime_error("the player could not sign up");
  id_ = *id;
  token_ = *token;
}

Player::Store Player::store(const std::string& dat) {
  const auto began = Clock::now();
  int status = 0;
  const server::Fields answer = ask(*transport_,
                                    {.method = "PUT",
                                     .path = std::string(server::paths::users) + id_,
                                     .token = token_,
                                     .body = server::encode({{"dat", dat}})},
                                    &status);
  return {server::field<int>(answer, "done") != nullptr, status,
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began)};
}

std::string describe(std::vector<double> milliseconds) {
  if (milliseconds.empty()) return "none";
  std::ranges::sort(milliseconds);
  const auto at = [&](double share) {
    return milliseconds[static_cast<std::size_t>(share * static_cast<double>(milliseconds.size() - 1))];
  };
  const double mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
                      static_cast<double>(milliseconds.size());
  return fmt::format("median {:.1f} ms, mean {:.1f}, 90% within {:.1f}, slowest {:.1f} ({} of them)", at(0.5),
                     mean, at(0.9), milliseconds.back(), milliseconds.size());
}

}  // namespace floods
