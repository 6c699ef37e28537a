#include "server/service.hpp"

#include "server/case_folding.hpp"

namespace server {
namespace {

constexpr std::size_t idBytes = 12;
constexpr std::size_t tokenBytes = 32;
constexpr std::size_t longestEmail = 254;
constexpr std::size_t longestPassword = 1024;
/// After that many wrong passwords in a row from one address, an account takes no more from there until the
/// pause has passed. Guesses from elsewhere, and the owner's, are counted apart.
constexpr std::int64_t mostAttempts = 5;
constexpr std::chrono::seconds attemptPause = std::chrono::minutes{5};
/// Each new account costs a row, and one with an email a hash too: one address makes only so many.
constexpr Allowance newAccounts{10, std::chrono::minutes{6}};
/// And each sign-in checks a hash: one address tries only so many, whatever the accounts.
constexpr Allowance signIns{30, std::chrono::seconds{10}};

constexpr const char* schema[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "PRAGMA foreign_keys = ON",
    "PRAGMA secure_delete = ON",
    // The email as it was given, and as accounts are found: with its case folded.
    R"(CREATE TABLE IF NOT EXISTS users (
         id TEXT PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT, folded_email TEXT))",
    R"(CREATE TABLE IF NOT EXISTS sign_in_attempts (
         user TEXT NOT NULL REFERENCES users ON DELETE CASCADE, address TEXT NOT NULL,
         attempts INTEGER NOT NULL DEFAULT 0, last_attempt INTEGER NOT NULL DEFAULT 0,
         PRIMARY KEY (user, address)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS sessions (
         token_digest TEXT PRIMARY KEY, user TEXT NOT NULL REFERENCES users ON DELETE CASCADE))",
    "CREATE INDEX IF NOT EXISTS sessions_of_user ON sessions (user)",
    R"(CREATE TABLE IF NOT EXISTS documents (
         user TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE, dat TEXT NOT NULL))",
    "CREATE TABLE IF NOT EXISTS remote_settings (name TEXT PRIMARY KEY, value NOT NULL)",
};

/// Ends a request, and rolls back whatever it has changed.
struct Refused {
  ErrorCode code;
};

void require(bool condition, ErrorCode otherwise) {
  if (!condition) throw Refused{otherwise};
}

const std::string& text(const sql::Value& column) { return std::get<std::string>(column); }

std::string textField(const Request& request, std::string_view name) {
  const auto fields = decode(request.body);
  const std::string* value = fields ? field<std::string>(*fields, name) : nullptr;
  require(value, ErrorCode::malformedRequest);
  return *value;
}

Fields done() { return {{"done", 1}}; }

}  // namespace

Service::Service(const std::filesystem::path& file)
    : database_(file), accountsMade_(newAccounts), signInsTried_(signIns) {
  for (const char* statement : schema) database_.run(statement);
  foldStoredEmails();
}

/// Files from before were searched with ASCII letters folded alone, and keep emails as they were given.
void Service::foldStoredEmails() {
  if (database_.run("SELECT 1 FROM pragma_table_info('users') WHERE name = 'folded_email'").empty())
    database_.run("ALTER TABLE users ADD COLUMN folded_email TEXT");
  database_.transaction([&] {
    for (const sql::Row& row :
         database_.run("SELECT id, email FROM users WHERE email IS NOT NULL AND folded_email IS NULL")) {
      database_.run("UPDATE users SET folded_email = ? WHERE id = ?", {foldCase(text(row[1])), row[0]});
    }
  });
  // Not unique: two old accounts may have emails that only the new folding makes one. Each keeps its own.
  database_.run("CREATE INDEX IF NOT EXISTS users_by_folded_email ON users (folded_email)");
}

template <class Work>
auto Service::atomically(Work work) {
  const std::scoped_lock lock(mutex_);
  decltype(work()) result;
  database_.transaction([&] { result = work(); });
  return result;
}

Response Service::handle(const Request& request) try {
  require(request.body.size() <= largestBody, ErrorCode::tooLarge);
  return {200, encode(route(request))};
} catch (const Refused& refused) {
  return refusal(refused.code);
}

void Service::announce(const Fields& settings) {
  const std::scoped_lock lock(mutex_);
  for (const auto& [name, value] : settings) {
    const sql::Value column = std::visit([](const auto& held) { return sql::Value{held}; }, value);
    database_.run("REPLACE INTO remote_settings (name, value) VALUES (?, ?)", {name, column});
  }
}

Fields Service::route(const Request& request) {
  static constexpr struct {
    std::string_view method, path;
    Fields (Service::*answer)(const Request&);
  } routes[] = {
      {"POST", paths::guests, &Service::createGuest},     {"POST", paths::accounts, &Service::createAccount},
      {"POST", paths::session, &Service::signIn},         {"DELETE", paths::session, &Service::signOut},
      {"PUT", paths::credential, &Service::link},         {"DELETE", paths::account, &Service::deleteAccount},
      {"GET", paths::users, &Service::readDocument},      {"PUT", paths::users, &Service::writeDocument},
      {"DELETE", paths::users, &Service::deleteDocument}, {"GET", paths::settings, &Service::readSettings},
  };
  const std::string_view path =
      request.path.starts_with(paths::users) ? paths::users : std::string_view(request.path);
  for (const auto& route : routes) {
    if (route.method == request.method && route.path == path) return (this->*route.answer)(request);
  }
  throw Refused{ErrorCode::notFound};
}

// Passwords are hashed between transactions, since nobody else should wait for that.

Fields Service::createGuest(const Request& request) {
  require(request.body.empty() || decode(request.body), ErrorCode::malformedRequest);
  allow(accountsMade_, request);
  return atomically([&] {
    const std::string id = randomText(idBytes);
    database_.run("INSERT INTO users (id) VALUES (?)", {id});
    return startSession(id);
  });
}

Fields Service::createAccount(const Request& request) {
  const Credential credential = newCredentialOf(request);
  allow(accountsMade_, request);
  const std::string hash = hasher_.hash(credential.password);
  return atomically([&] {
    require(!isTaken(credential.email), ErrorCode::emailAlreadyInUse);
    const std::string id = randomText(idBytes);
    database_.run("INSERT INTO users (id, email, password_hash, folded_email) VALUES (?, ?, ?, ?)",
                  {id, credential.email, hash, foldCase(credential.email)});
    return startSession(id);
  });
}

Fields Service::signIn(const Request& request) {
  const Credential credential = credentialOf(request);
  allow(signInsTried_, request);
  const sql::Row user = atomically([&] { return countAttempt(credential.email, request); });
  require(hasher_.matches(credential.password, text(user[1])), ErrorCode::wrongPassword);
  return atomically([&] {
    require(!database_.run("SELECT 1 FROM users WHERE id = ?", {user[0]}).empty(), ErrorCode::userNotFound);
    database_.run("DELETE FROM sign_in_attempts WHERE user = ? AND address = ?", {user[0], request.address});
    return startSession(text(user[0]));
  });
}

Fields Service::link(const Request& request) {
  const Credential credential = newCredentialOf(request);
  atomically([&] { return linkableGuest(request, credential.email); });  // No hash for a stranger.
  const std::string hash = hasher_.hash(credential.password);
  return atomically([&] {
    const std::string id = linkableGuest(request, credential.email);
    database_.run("UPDATE users SET email = ?, password_hash = ?, folded_email = ? WHERE id = ?",
                  {credential.email, hash, foldCase(credential.email), id});
    return Fields{{"id", id}, {"email", credential.email}, {"token", request.token}};
  });
}

Fields Service::signOut(const Request& request) {
  return atomically([&] {
    authenticate(request);
    database_.run("DELETE FROM sessions WHERE token_digest = ?", {tokenDigest(request.token)});
    return done();
  });
}

Fields Service::deleteAccount(const Request& request) {
  return atomically([&] {
    database_.run("DELETE FROM users WHERE id = ?", {authenticate(request)});
    return done();
  });
}

Fields Service::readDocument(const Request& request) {
  return atomically([&] {
    const auto rows = database_.run("SELECT dat FROM documents WHERE user = ?", {documentOwner(request)});
    require(!rows.empty(), ErrorCode::notFound);
    return Fields{{"dat", text(rows[0][0])}};
  });
}

Fields Service::writeDocument(const Request& request) {
  const std::string dat = textField(request, "dat");
  return atomically([&] {
    database_.run("REPLACE INTO documents (user, dat) VALUES (?, ?)", {documentOwner(request), dat});
    return done();
  });
}

Fields Service::deleteDocument(const Request& request) {
  return atomically([&] {
    database_.run("DELETE FROM documents WHERE user = ?", {documentOwner(request)});
    return done();
  });
}

Fields Service::readSettings(const Request&) {
  return atomically([&] {
    Fields settings;
    for (const sql::Row& row : database_.run("SELECT name, value FROM remote_settings")) {
      if (const auto* whole = std::get_if<std::int64_t>(&row[1]))
        settings[text(row[0])] = static_cast<int>(*whole);
      if (const auto* words = std::get_if<std::string>(&row[1])) settings[text(row[0])] = *words;
    }
    return settings;
  });
}

Service::Credential Service::credentialOf(const Request& request) {
  Credential credential{textField(request, "email"), textField(request, "password")};
  require(!credential.email.empty(), ErrorCode::missingEmail);
  require(credential.email.size() <= longestEmail && IsValidEmail(credential.email), ErrorCode::invalidEmail);
  require(credential.password.size() <= longestPassword, ErrorCode::invalidCredential);
  return credential;
}

Service::Credential Service::newCredentialOf(const Request& request) {
  Credential credential = credentialOf(request);
  require(isLongEnough(credential.password), ErrorCode::weakPassword);
  return credential;
}

std::string Service::authenticate(const Request& request) {
  const auto rows =
      database_.run("SELECT user FROM sessions WHERE token_digest = ?", {tokenDigest(request.token)});
  require(!rows.empty(), ErrorCode::requiresRecentLogin);
  return text(rows[0][0]);
}

std::string Service::documentOwner(const Request& request) {
  std::string id = authenticate(request);
  require(request.path.substr(paths::users.size()) == id, ErrorCode::forbidden);
  return id;
}

std::string Service::linkableGuest(const Request& request, const std::string& email) {
  std::string id = authenticate(request);
  const bool isGuest = !database_.run("SELECT 1 FROM users WHERE id = ? AND email IS NULL", {id}).empty();
  require(isGuest, ErrorCode::providerAlreadyLinked);
  require(!isTaken(email), ErrorCode::credentialAlreadyInUse);
  return id;
}

bool Service::isTaken(const std::string& email) {
  return !database_.run("SELECT 1 FROM users WHERE folded_email = ?", {foldCase(email)}).empty();
}

void Service::allow(AllowanceLedger& ledger, const Request& request) {
  if (request.address.empty()) return;
  const std::scoped_lock lock(ledgerMutex_);
  require(ledger.take(request.address, request.time), ErrorCode::tooManyRequests);
}

/// Gives the user's id and hash. An attempt counts before it is checked, so guesses sent at once all count.
sql::Row Service::countAttempt(const std::string& email, const Request& request) {
  // Of two old accounts that folding makes one, the email spelt as it was stored finds its own.
  auto users = database_.run(
      "SELECT id, password_hash FROM users WHERE folded_email = ? ORDER BY email = ? DESC LIMIT 1",
      {foldCase(email), email});
  require(!users.empty(), ErrorCode::userNotFound);
  const sql::Value& id = users[0][0];
  const std::int64_t now = request.time.time_since_epoch().count();
  database_.run("DELETE FROM sign_in_attempts WHERE user = ? AND abs(? - last_attempt) >= ?",
                {id, now, attemptPause.count()});
  database_.run("INSERT INTO sign_in_attempts (user, address) VALUES (?, ?) ON CONFLICT DO NOTHING",
                {id, request.address});
  const auto counted = database_.run(
      "UPDATE sign_in_attempts SET attempts = attempts + 1, last_attempt = ? "
      "WHERE user = ? AND address = ? AND attempts < ? RETURNING 1",
      {now, id, request.address, mostAttempts});
  require(!counted.empty(), ErrorCode::tooManyRequests);
  return std::move(users[0]);
}

Fields Service::startSession(const std::string& id) {
  const std::string token = randomText(tokenBytes);
  database_.run("INSERT INTO sessions (token_digest, user) VALUES (?, ?)", {tokenDigest(token), id});
  const auto rows = database_.run("SELECT ifnull(email, '') FROM users WHERE id = ?", {id});
  return {{"id", id}, {"email", text(rows[0][0])}, {"token", token}};
}

}  // namespace server
