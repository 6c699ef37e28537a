#include "server/service.hpp"

#include "server/case_folding.hpp"

namespace server {
namespace {

constexpr std::size_t idBytes = 12;
constexpr std::size_t tokenBytes = 32;
constexpr std::size_t longestEmail = 254;
constexpr std::size_t longestPassword = 1024;
/// After that many wrong passwords in a row from one address, an account takes no more from there until the
/// pause has passed. Guesses from elsewhere, and the owner's, are counted apart, and so are right passwords.
constexpr std::int64_t mostAttempts = 5;
constexpr std::chrono::seconds attemptPause = std::chrono::minutes{5};
/// Each new account costs a row, and one with an email a hash too: one address makes only so many. A link of
/// an email to a guest is counted with them, since it costs the same hash.
constexpr Allowance newAccounts{10, std::chrono::minutes{6}};
/// And each sign-in checks a hash: one address tries only so many, whatever the accounts.
constexpr Allowance signIns{30, std::chrono::seconds{10}};
/// The game gives a request ten seconds in all: one that has waited so long here has been given up, and is
/// refused rather than hashed.
constexpr std::chrono::seconds patience{10};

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
    // What folded the emails of `users`: the version of Unicode.
    "CREATE TABLE IF NOT EXISTS email_folding (unicode TEXT NOT NULL)",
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

/// Counts a check as under way, from its start under `mutex_` until it ends, however it ends; its end wakes
/// those that wait for it.
class Service::Claim {
 public:
  Claim(Service& service, std::unique_lock<std::mutex>& lock,
        std::map<std::string, int, std::less<>>& underway, std::string key)
      : service_(service), lock_(lock), underway_(underway), key_(std::move(key)) {
    ++underway_[key_];
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;
  ~Claim() {
    if (!lock_.owns_lock()) lock_.lock();
    if (--underway_[key_] == 0) underway_.erase(key_);
    service_.settled_.notify_all();
  }

 private:
  Service& service_;
  std::unique_lock<std::mutex>& lock_;
  std::map<std::string, int, std::less<>>& underway_;
  std::string key_;
};

Service::Service(const std::filesystem::path& file)
    : database_(file), accountsMade_(newAccounts), signInsTried_(signIns) {
  for (const char* statement : schema) database_.run(statement);
  foldStoredEmails();
}

/// Accounts are found by their emails folded, and each file says what folded them. Files from before folded
/// ASCII letters alone, or the letters of a table of our own: their emails, which are kept as they were
/// given, are folded anew, and so they are when a newer Unicode folds more.
void Service::foldStoredEmails() {
  if (database_.run("SELECT 1 FROM pragma_table_info('users') WHERE name = 'folded_email'").empty())
    database_.run("ALTER TABLE users ADD COLUMN folded_email TEXT");
  const std::string unicode = foldingVersion();
  if (database_.run("SELECT 1 FROM email_folding WHERE unicode = ?", {unicode}).empty()) {
    database_.transaction([&] {
      for (const sql::Row& row :
           database_.run("SELECT id, email, ifnull(folded_email, '') FROM users WHERE email IS NOT NULL")) {
        const std::string folded = foldCase(text(row[1]));
        if (folded != text(row[2]))
          database_.run("UPDATE users SET folded_email = ? WHERE id = ?", {folded, row[0]});
      }
      database_.run("DELETE FROM email_folding");
      database_.run("INSERT INTO email_folding (unicode) VALUES (?)", {unicode});
    });
  }
  // Not unique: two old accounts may have emails that only the new folding makes one. Each keeps its own.
  database_.run("CREATE INDEX IF NOT EXISTS users_by_folded_email ON users (folded_email)");
}

template <class Work>
auto Service::atomically(Work work) {
  const std::scoped_lock lock(mutex_);
  return inTransaction(work);
}

template <class Work>
auto Service::inTransaction(Work work) {
  decltype(work()) result;
  database_.transaction([&] { result = work(); });
  return result;
}

template <class Condition>
void Service::waitUntil(std::unique_lock<std::mutex>& lock, Deadline deadline, Condition mayStart) {
  while (!mayStart()) {
    if (deadline == Deadline::max()) {
      settled_.wait(lock);
    } else {
      require(Deadline::clock::now() < deadline, ErrorCode::tooManyRequests);
      settled_.wait_until(lock, deadline);
    }
  }
}

/// A request whose client has given up is refused: it is as if the server had too many.
std::string Service::hashed(std::string_view password, Deadline deadline) {
  std::optional<std::string> hash = hasher_.hash(password, deadline);
  if (!hash) throw Refused{ErrorCode::unavailable};
  return std::move(*hash);
}

Response Service::handle(const Request& request) try {
  require(request.body.size() <= largestBody, ErrorCode::tooLarge);
  return {200, encode(route(request))};
} catch (const Refused& refused) {
  return refusal(refused.code);
}

bool Service::hashes(const Request& request) {
  const std::string_view path = request.path;
  return (request.method == "POST" && (path == paths::accounts || path == paths::session)) ||
         (request.method == "PUT" && path == paths::credential);
}

namespace {

PasswordHasher::Deadline deadlineOf(const Request& request) {
  return request.received == PasswordHasher::Deadline{} ? PasswordHasher::Deadline::max()
                                                        : request.received + patience;
}

}  // namespace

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
  const std::string hash = hashed(credential.password, deadlineOf(request));
  return atomically([&] {
    require(!isTaken(credential.email), ErrorCode::emailAlreadyInUse);
    const std::string id = randomText(idBytes);
    database_.run("INSERT INTO users (id, email, password_hash, folded_email) VALUES (?, ?, ?, ?)",
                  {id, credential.email, hash, foldCase(credential.email)});
    return startSession(id);
  });
}

/// The wrong passwords from an address and its sign-ins being checked count together, so that guesses sent at
/// once are held to the limit as well as those sent in turn. A sign-in that finds the limit reached by those
/// being checked waits to see how they end, and a right password counts for nothing: a household whose
/// devices all sign in at once is let in.
Fields Service::signIn(const Request& request) {
  const Credential credential = credentialOf(request);
  allow(signInsTried_, request);
  const Deadline deadline = deadlineOf(request);
  std::unique_lock lock(mutex_);
  sql::Row user;
  std::string attempt;
  waitUntil(lock, deadline, [&] {
    const std::int64_t wrong = inTransaction([&] {
      user = findUser(credential.email);
      return wrongAttempts(user[0], request);
    });
    require(wrong < mostAttempts, ErrorCode::tooManyRequests);
    attempt = text(user[0]) + ' ' + request.address;
    const auto underway = signInsUnderway_.find(attempt);
    return wrong + (underway == signInsUnderway_.end() ? 0 : underway->second) < mostAttempts;
  });
  const Claim claim(*this, lock, signInsUnderway_, attempt);
  lock.unlock();
  const std::optional<bool> right = hasher_.matches(credential.password, text(user[1]), deadline);
  lock.lock();
  if (!right) throw Refused{ErrorCode::unavailable};
  const std::int64_t now = request.time.time_since_epoch().count();
  if (!*right) {
    // The user may have gone meanwhile, and its attempts with it.
    inTransaction([&] {
      return database_.run(
          "INSERT INTO sign_in_attempts (user, address, attempts, last_attempt) "
          "SELECT id, ?, 1, ? FROM users WHERE id = ? "
          "ON CONFLICT DO UPDATE SET attempts = attempts + 1, last_attempt = excluded.last_attempt",
          {request.address, now, user[0]});
    });
    throw Refused{ErrorCode::wrongPassword};
  }
  return inTransaction([&] {
    require(!database_.run("SELECT 1 FROM users WHERE id = ?", {user[0]}).empty(), ErrorCode::userNotFound);
    database_.run("DELETE FROM sign_in_attempts WHERE user = ? AND address = ?", {user[0], request.address});
    return startSession(text(user[0]));
  });
}

/// A link that is bound to fail is refused before it is hashed: a stranger's, a linked account's, one of an
/// email that is taken, and one of a guest that another link is giving an email, which waits to see how that
/// ends.
Fields Service::link(const Request& request) {
  const Credential credential = newCredentialOf(request);
  allow(accountsMade_, request);
  const Deadline deadline = deadlineOf(request);
  std::unique_lock lock(mutex_);
  std::string guest;
  waitUntil(lock, deadline, [&] {
    guest = inTransaction([&] { return linkableGuest(request, credential.email); });
    return !linksUnderway_.contains(guest);
  });
  const Claim claim(*this, lock, linksUnderway_, guest);
  lock.unlock();
  const std::string hash = hashed(credential.password, deadline);
  lock.lock();
  return inTransaction([&] {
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

/// An email that holds what cannot be seen is refused, so that nobody makes an account that looks like
/// another's. Signing in takes it, for the accounts made before.
Service::Credential Service::newCredentialOf(const Request& request) {
  Credential credential = credentialOf(request);
  require(isVisible(credential.email), ErrorCode::invalidEmail);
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

/// Gives the user's id and hash.
sql::Row Service::findUser(const std::string& email) {
  // Of two old accounts that folding makes one, the email spelt as it was stored finds its own, and otherwise
  // the older.
  auto users = database_.run(
      "SELECT id, password_hash FROM users WHERE folded_email = ? ORDER BY email = ? DESC, rowid LIMIT 1",
      {foldCase(email), email});
  require(!users.empty(), ErrorCode::userNotFound);
  return std::move(users[0]);
}

/// The wrong passwords in a row for the user from the request's address, forgotten once the pause has passed.
std::int64_t Service::wrongAttempts(const sql::Value& user, const Request& request) {
  const std::int64_t now = request.time.time_since_epoch().count();
  database_.run("DELETE FROM sign_in_attempts WHERE user = ? AND abs(? - last_attempt) >= ?",
                {user, now, attemptPause.count()});
  const auto rows = database_.run("SELECT attempts FROM sign_in_attempts WHERE user = ? AND address = ?",
                                  {user, request.address});
  return rows.empty() ? 0 : std::get<std::int64_t>(rows[0][0]);
}

Fields Service::startSession(const std::string& id) {
  const std::string token = randomText(tokenBytes);
  database_.run("INSERT INTO sessions (token_digest, user) VALUES (?, ?)", {tokenDigest(token), id});
  const auto rows = database_.run("SELECT ifnull(email, '') FROM users WHERE id = ?", {id});
  return {{"id", id}, {"email", text(rows[0][0])}, {"token", token}};
}

}  // namespace server
