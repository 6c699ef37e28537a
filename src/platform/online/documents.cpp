/*
 * Reads, writes and deletes the signed-in user's document through Accounts, which sends each
 * request as that user. The path is built from the current user's id when the call is made.
 */
#include "platform/online/documents.hpp"

namespace platform {

void Documents::fetch(Fetched done) {
  accounts_.sendAsUser(request("GET"), [done = std::move(done)](const Reply& reply) {
    if (const auto* dat = server::field<std::string>(reply.fields, "dat")) return done(std::nullopt, *dat);
    // A missing document is no failure: both arguments are none.
    if (reply.failure && reply.failure->code == ErrorCode::notFound) return done(std::nullopt, std::nullopt);
    // A reply without failure and without a text "dat" ends here too, and counts as
    // unintelligible.
    done(reply.failure.value_or(Failure::unintelligible()), std::nullopt);
  });
}

void Documents::replace(std::string dat, Completion done) {
  accounts_.sendAsUser(request("PUT", server::encode({{"dat", std::move(dat)}})),
                       [done = std::move(done)](const Reply& reply) { done(reply.outcome()); });
}

void Documents::remove(Completion done) {
  accounts_.sendAsUser(request("DELETE"),
                       [done = std::move(done)](const Reply& reply) { done(reply.outcome()); });
}

server::Request Documents::request(const char* method, std::string body) const {
  const std::string id = accounts_.currentUser().value_or(User{}).id;
  return {.method = method, .path = std::string(server::paths::users) + id, .body = std::move(body)};
}

}  // namespace platform
