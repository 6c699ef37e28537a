/*
 * Keeps the signed-in user and the session's token, in memory and in a file that survives a
 * restart. Requests that begin a session end in `sessionTaker`, which checks the reply, adopts the
 * session and stores it. Requests that need a user go through `sendAsUser`, which adds the token
 * and forgets the user once the server says the session has ended. Signing out takes effect at
 * once on the device, while the old token is kept until the server has revoked it.
 */
#include "platform/online/accounts.hpp"

#include <algorithm>
#include <cctype>

#include "platform/online/connection.hpp"
#include "platform/storage/files.hpp"

namespace platform {
namespace {

namespace paths = server::paths;

server::Request request(const char* method, std::string_view path, const server::Fields& fields = {}) {
  return {.method = method, .path = std::string(path), .body = server::encode(fields)};
}

server::Fields fieldsOf(const EmailCredential& credential) {
  return {{"email", credential.email}, {"password", credential.password}};
}

std::string text(const server::Fields& fields, std::string_view name) {
  const auto* value = server::field<std::string>(fields, name);
  return value ? *value : "";
}

/// Ids and tokens go into paths and headers.
bool isPlainWord(const std::string& word) {
  // `ab12` passes, `a/b` does not. The letter is unsigned because `isalnum` is undefined for
  // negative values.
  return !word.empty() &&
         std::ranges::all_of(word, [](unsigned char letter) { return std::isalnum(letter); });
}

bool sessionHasEnded(const Reply& reply) {
  return reply.failure && reply.failure->code == ErrorCode::requiresRecentLogin;
}

}  // namespace

Accounts::Accounts(Connection& connection, std::filesystem::path sessionFile)
    : connection_(connection), sessionFile_(std::move(sessionFile)) {
  // A missing file or one without a usable id and token leaves nobody signed in. The unrevoked
  // token is read regardless, since it is stored after a sign-out, when there is no user.
  if (const auto stored = server::decode(readFile(sessionFile_).value_or(""))) {
    takeSession(*stored);
    unrevokedToken_ = text(*stored, "unrevoked");
  }
}

void Accounts::signInAsGuest(Completion done) {
  connection_.send(request("POST", paths::guests), sessionTaker(std::move(done)));
}

void Accounts::signIn(const EmailCredential& credential, Completion done) {
  connection_.send(request("POST", paths::session, fieldsOf(credential)), sessionTaker(std::move(done)));
}

void Accounts::createUser(const EmailCredential& credential, Completion done) {
  connection_.send(request("POST", paths::accounts, fieldsOf(credential)), sessionTaker(std::move(done)));
}

void Accounts::link(const EmailCredential& credential, Completion done) {
  // The reply passes `sendAsUser` first, so an ended session is forgotten before `sessionTaker`
  // reports the failure.
  sendAsUser(request("PUT", paths::credential, fieldsOf(credential)), sessionTaker(std::move(done)));
}

void Accounts::deleteUser(Completion done) {
  sendAsUser(request("DELETE", paths::account),
             [this, token = token_, done = std::move(done)](const Reply& reply) {
               // The token is compared because another session may have begun before the answer
               // came, and that one must stay.
               if (!reply.outcome() && token == token_) forgetUser();
               done(reply.outcome());
             });
}

void Accounts::signOut() {
  // Counted even with no user, so that a sign-in still under way is canceled.
  ++signOuts_;
  if (!user_) return;
  // Gives an older token one more try before the next line overwrites it. If A is still unrevoked
  // when B signs out, A is sent here and B below; A's answer then no longer matches and is
  // ignored.
  finishSignOut();
  unrevokedToken_ = token_;
  // Stores the unrevoked token as well, before the request goes out, so it is not lost if the game
  // ends before the answer.
  forgetUser();
  finishSignOut();
}

void Accounts::finishSignOut() {
  if (unrevokedToken_.empty()) return;
  server::Request revoke = request("DELETE", paths::session);
  revoke.token = unrevokedToken_;
  connection_.send(revoke, [this, token = revoke.token](const Reply& reply) {
    // A session that the server says has ended is as good as revoked. After any other failure the
    // token stays for a later call.
    if (token != unrevokedToken_ || (reply.outcome() && !sessionHasEnded(reply))) return;
    unrevokedToken_.clear();
    store();
  });
}

void Accounts::sendAsUser(server::Request request, std::function<void(const Reply&)> done) {
  if (!user_)
    return connection_.fail({ErrorCode::requiresRecentLogin, "No user is signed in."}, std::move(done));
  request.token = token_;
  connection_.send(std::move(request), [this, token = token_, done = std::move(done)](const Reply& reply) {
    // Only the session that sent the request is forgotten, and before `done` runs, so `done`
    // already sees the user gone.
    if (sessionHasEnded(reply) && token == token_) forgetUser();
    done(reply);
  });
}

std::function<void(const Reply&)> Accounts::sessionTaker(Completion done) {
  // Remembers the count of sign-outs when the request is made: if it was 3 then and is 4 at the
  // reply, the player has signed out meanwhile and the session is not adopted.
  return [this, signOuts = signOuts_, done = std::move(done)](const Reply& reply) {
    if (signOuts != signOuts_) return done(Failure{ErrorCode::canceled, "The request was canceled."});
    if (reply.failure) return done(reply.failure);
    if (!takeSession(reply.fields)) return done(Failure{ErrorCode::noUser, "The answer names no user."});
    store();
    done(std::nullopt);
  };
}

bool Accounts::takeSession(const server::Fields& fields) {
  // Checked before anything is assigned, so a refused reply leaves the present user and token as
  // they were.
  if (!isPlainWord(text(fields, "id")) || !isPlainWord(text(fields, "token"))) return false;
  user_ = User{text(fields, "id"), text(fields, "email")};
  token_ = text(fields, "token");
  return true;
}

// Leaves `unrevokedToken_` alone, for `signOut` still needs it.
void Accounts::forgetUser() {
  user_.reset();
  token_.clear();
  store();
}

void Accounts::store() const {
  // With no user, the id and email are written empty, which `takeSession` refuses at the next
  // start.
  const User user = user_.value_or(User{});
  replaceFile(
      sessionFile_,
      server::encode(
          {{"id", user.id}, {"email", user.email}, {"token", token_}, {"unrevoked", unrevokedToken_}}));
}

}  // namespace platform
