/*
 * Chooses the transport and session file from the options, then builds the connection that the
 * accounts, and through them the documents, send on. An empty server address means the embedded
 * service in both choices.
 */
#include "platform/online/online_services.hpp"

#include "engine/base/log.hpp"
#include "platform/online/connection.hpp"

namespace platform {
namespace {

WebAddress addressOf(const std::string& server) {
  if (const auto address = WebAddress::parse(server)) return *address;
  throw std::runtime_error(fmt::format("The server \"{}\" is no http or https address.", server));
}

std::unique_ptr<Transport> transportFor(const OnlineServices::Options& options) {
  if (options.server.empty()) return embeddedTransport(options.folder / "service.db");
  return httpTransport(addressOf(options.server));
}

/// Each server has a session of its own, so that none is ever sent another's token.
std::filesystem::path sessionFileFor(const OnlineServices::Options& options) {
  if (options.server.empty()) return options.folder / "session.json";
  const WebAddress address = addressOf(options.server);
  // Host "example.org" with port 8080 gives "session-example.org-8080.json"; another port on that
  // host has its own file.
  return options.folder / fmt::format("session-{}-{}.json", address.host, address.port);
}

}  // namespace

OnlineServices::OnlineServices(const Options& options, const Clock& clock, const Network& network,
                               Dispatcher& dispatcher)
    : embedded_(options.server.empty()),
      connection_(
          std::make_unique<Connection>(transportFor(options), clock, network, dispatcher, options.timeOut)),
      accounts(*connection_, sessionFileFor(options)) {}

// Defined here because the unique_ptr needs the complete Connection to delete it.
OnlineServices::~OnlineServices() = default;

void OnlineServices::start() {
  connection_->send({.method = "GET", .path = std::string(server::paths::settings)},
                    [this](const Reply& reply) {
                      // Without a reply to apply, remoteSettings stays as it was; the game goes
                      // on.
                      if (reply.failure)
                        return engine::log::info("No remote settings: {}", reply.failure->message);
                      remoteSettings.apply(reply.fields);
                    });
  accounts.finishSignOut();
}

void OnlineServices::keepPace(Seconds step) {
  // The embedded limit is a minute however short the step is; the wait ends as soon as the queue
  // is empty.
  connection_->waitUntilIdle(embedded_ ? std::chrono::minutes{1} : step);
}

}  // namespace platform
