#include "server/service.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "platform/storage/files.hpp"
#include "server/case_folding.hpp"
#include "server/http_server.hpp"
#include "support/temporary_folder.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;
using enum ErrorCode;

std::string credential(const std::string& email, const std::string& password = "long enough") {
  return encode({{"email", email}, {"password", password}});
}

/// The service behind HTTP, with an account that has saved.
class Served : public testing::Test {
 protected:
  struct Session {
    std::string token, document;
  };

  Served() { service.handle({"PUT", ada.document, ada.token, R"({"dat":"Ada's progress"})"}); }

  Session start(const std::string& path, const std::string& body = "") {
    const Fields fields = decode(service.handle({"POST", path, "", body}).body).value();
    return {std::get<std::string>(fields.at("token")),
            "/v1/documents/users/" + std::get<std::string>(fields.at("id"))};
  }

  Response send(const Request& request, httplib::Headers headers = {}) {
    headers.emplace("Authorization", "Bearer " + request.token);
    const auto result =
        httplib::Client(http.address()).send({request.method, request.path, headers, request.body});
    return result ? Response{result->status, result->body} : Response{0, to_string(result.error())};
  }

  std::vector<std::vector<sql::Row>> tables() const {
    sql::Database database(folder / "service.db");
    return {database.run("SELECT * FROM users"), database.run("SELECT * FROM sessions"),
            database.run("SELECT * FROM documents"), database.run("SELECT * FROM sign_in_attempts")};
  }

  support::TemporaryFolder folder;
  Service service{folder / "service.db"};
  HttpServer http{{}, [this](const Request& request) { return service.handle(request); }};
  Session ada = start("/v1/accounts", credential("ada@example.org"));
};

}  // namespace

TEST_F(Served, RefusedRequestsChangeNothing) {
  const Session guest = start("/v1/guests"), left = start("/v1/guests"), deleted = start("/v1/guests");
  ASSERT_EQ(send({"DELETE", "/v1/session", left.token}).status, 200);
  ASSERT_EQ(send({"DELETE", "/v1/account", deleted.token}).status, 200);
  const std::string save = R"({"dat":"other"})";
  const std::pair<Request, ErrorCode> cases[] = {
      {{"GET", ada.document, guest.token}, forbidden},
      {{"PUT", ada.document, guest.token, save}, forbidden},
      {{"DELETE", ada.document, guest.token}, forbidden},
      {{"GET", ada.document, ""}, requiresRecentLogin},
      {{"GET", ada.document, "' OR 1=1 --"}, requiresRecentLogin},
      {{"GET", ada.document, tokenDigest(ada.token)}, requiresRecentLogin},
      {{"PUT", left.document, left.token, save}, requiresRecentLogin},
      {{"PUT", deleted.document, deleted.token, save}, requiresRecentLogin},
      {{"PUT", ada.document, ada.token, encode({{"dat", std::string(largestBody, 'x')}})}, tooLarge},
      {{"PUT", ada.document, ada.token, R"({"dat":"cut sho)"}, malformedRequest},
      {{"PUT", ada.document, ada.token, R"({"dat":7})"}, malformedRequest},
      {{"PUT", ada.document, ada.token, "{\"dat\":\"\xff\"}"}, malformedRequest},
      {{"PUT", ada.document, ada.token, std::string(200000, '[')}, malformedRequest},
      {{"POST", "/v1/guests", "", "guest, please"}, malformedRequest},
      {{"POST", "/v1/accounts", "", R"({"email":"bob@example.org"})"}, malformedRequest},
      {{"POST", "/v1/accounts", "", credential("")}, missingEmail},
      {{"POST", "/v1/accounts", "", credential("bob@example")}, invalidEmail},
      {{"POST", "/v1/accounts", "", credential("bob@example.org", "short")}, weakPassword},
      {{"POST", "/v1/accounts", "", credential("ADA@example.org")}, emailAlreadyInUse},
      {{"POST", "/v1/session", "", credential("'OR''='@example.org")}, userNotFound},
      {{"PUT", "/v1/account/credential", guest.token, credential("ada@example.org")}, credentialAlreadyInUse},
      {{"PUT", "/v1/account/credential", ada.token, credential("bob@example.org")}, providerAlreadyLinked},
      {{"GET", "/v1/users", ada.token}, notFound},
      {{"GET", "/" + std::string(8000, 'a')}, malformedRequest},
  };
  const auto before = tables();
  for (const auto& [request, code] : cases) {
    SCOPED_TRACE(request.method + ' ' + request.path.substr(0, 60) + ' ' + request.body.substr(0, 60));
    const Response response = send(request);
    EXPECT_EQ(response.status / 100, 4);
    EXPECT_EQ(response.body, refusal(code).body);
  }
  EXPECT_EQ(tables(), before);
}

TEST_F(Served, HeadersCannotLiftTheSizeLimitOrEndTheServer) {
  EXPECT_EQ(send({"POST", "/v1/guests"}, {{"Transfer-Encoding", "chunked"}}).status, 400);
  EXPECT_EQ(send({"POST", "/v1/guests"}, {{"Content-Encoding", "gzip"}}).status, 400);
  // Ranges are not served: an answer is always whole, however its Range is written.
  for (const char* range : {"bytes=0-1,9000-9001,x", "bytes=0-1,9000-9001"}) {
    const Response whole = send({"GET", "/v1/settings"}, {{"Range", range}});
    EXPECT_EQ(whole.status, 200) << range;
    EXPECT_EQ(whole.body, "{}") << range;
  }
}

TEST_F(Served, GuessingPausesTheGuesserEvenWhenTheGuessesComeAtOnceButNotTheOwnerElsewhere) {
  const auto signIn = [&](const std::string& password, std::chrono::seconds time,
                          const std::string& address) {
    return service.handle({"POST", "/v1/session", "", credential("ADA@example.org", password),
                           std::chrono::sys_seconds{time}, address});
  };
  for (const std::string guesser : {"", "127.0.0.2"}) {
    SCOPED_TRACE(guesser);
    std::vector<std::future<Response>> guesses;
    for (int guess = 0; guess < 8; ++guess)
      guesses.push_back(std::async(std::launch::async, signIn, "guess", 0s, guesser));
    std::map<int, int> statuses;
    for (auto& guess : guesses) ++statuses[guess.get().status];
    EXPECT_EQ(statuses, (std::map<int, int>{{401, 5}, {429, 3}}));
    EXPECT_EQ(signIn("long enough", 4min, guesser).body, refusal(tooManyRequests).body);
    EXPECT_EQ(signIn("long enough", 4min, "127.0.0.3").status, 200);
    EXPECT_EQ(signIn("long enough", 4min, "127.0.0.3").status, 200);
    EXPECT_EQ(signIn("long enough", 5min, guesser).status, 200);
  }
}

TEST_F(Served, OneAddressMakesOnlySoManyAccountsAndTriesOnlySoManySignIns) {
  const std::chrono::sys_seconds now =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  int made = 0;
  const auto make = [&](const std::string& address, std::chrono::seconds later = 0s) {
    // Guests and email accounts draw on one allowance.
    const std::string body = ++made % 2 ? "" : credential(fmt::format("player{}@example.org", made));
    return service.handle({"POST", made % 2 ? "/v1/guests" : "/v1/accounts", "", body, now + later, address});
  };
  const auto signIn = [&](const std::string& address, std::chrono::seconds later = 0s) {
    return service.handle(
        {"POST", "/v1/session", "", credential("nobody@example.org"), now + later, address});
  };
  const struct {
    const char* name;
    std::function<Response(const std::string&, std::chrono::seconds)> attempt;
    int allowed, status;
    std::chrono::seconds refill;
  } cases[] = {
      {"accounts", make, 10, 200, 6min},
      {"sign-ins", signIn, 30, 404, 10s},
  };
  for (const auto& [name, attempt, allowed, status, refill] : cases) {
    SCOPED_TRACE(name);
    for (int time = 0; time < allowed; ++time) ASSERT_EQ(attempt("127.0.0.2", 0s).status, status);
    EXPECT_EQ(attempt("127.0.0.2", 0s).body, refusal(tooManyRequests).body);
    EXPECT_EQ(attempt("127.0.0.2", refill - 1s).body, refusal(tooManyRequests).body);
    EXPECT_EQ(attempt("127.0.0.3", 0s).status, status);
    EXPECT_EQ(attempt("127.0.0.2", refill).status, status);
    EXPECT_EQ(attempt("127.0.0.2", refill).body, refusal(tooManyRequests).body);
    // What the device asks its own embedded service comes from no address.
    for (int time = 0; time <= allowed; ++time) ASSERT_EQ(attempt("", 0s).status, status);
  }
}

TEST_F(Served, EmailsThatDifferOnlyInCaseAreOneAccount) {
  const Session ulla = start("/v1/accounts", credential("ÜLLA@Example.org"));
  const Session guest = start("/v1/guests");
  EXPECT_EQ(service.handle({"POST", "/v1/accounts", "", credential("ülla@example.ORG")}).body,
            refusal(emailAlreadyInUse).body);
  EXPECT_EQ(
      service.handle({"PUT", "/v1/account/credential", guest.token, credential("üllA@example.org")}).body,
      refusal(credentialAlreadyInUse).body);
  const auto session =
      decode(service.handle({"POST", "/v1/session", "", credential("üLLa@EXAMPLE.org")}).body);
  ASSERT_TRUE(session);
  EXPECT_EQ("/v1/documents/users/" + std::get<std::string>(session->at("id")), ulla.document);
  EXPECT_EQ(std::get<std::string>(session->at("email")), "ÜLLA@Example.org");
}

TEST(StoredAccounts, EmailsStoredBeforeAreFoundInAnyCase) {
  const support::TemporaryFolder folder;
  {
    // The users of a file from before, which found emails with ASCII letters folded alone.
    sql::Database old(folder / "service.db");
    old.run(R"(CREATE TABLE users (
                 id TEXT PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT,
                 attempts INTEGER NOT NULL DEFAULT 0, last_attempt INTEGER NOT NULL DEFAULT 0))");
    PasswordHasher hasher;
    const std::pair<const char*, const char*> users[] = {{"Ü@example.org", "first password"},
                                                         {"Ö@example.org", "second password"},
                                                         {"ö@example.org", "third one"}};
    for (const auto& [email, password] : users)
      old.run("INSERT INTO users (id, email, password_hash) VALUES (?, ?, ?)",
              {email, email, hasher.hash(password)});
  }
  Service service(folder / "service.db");
  const struct {
    const char *email, *password, *id;
  } signIns[] = {
      {"ü@example.org", "first password", "Ü@example.org"},
      {"Ü@EXAMPLE.org", "first password", "Ü@example.org"},
      {"Ö@example.org", "second password", "Ö@example.org"},
      {"ö@example.org", "third one", "ö@example.org"},
  };
  for (const auto& [email, password, id] : signIns) {
    SCOPED_TRACE(email);
    const auto session =
        decode(service.handle({"POST", "/v1/session", "", credential(email, password)}).body);
    ASSERT_TRUE(session && session->contains("id"));
    EXPECT_EQ(std::get<std::string>(session->at("id")), id);
  }
  EXPECT_EQ(service.handle({"POST", "/v1/accounts", "", credential("ü@Example.org")}).body,
            refusal(emailAlreadyInUse).body);
}

TEST_F(Served, NoSecretIsStoredAndADeletionLeavesNothing) {
  const std::string stored = platform::readFile(folder / "service.db").value() +
                             platform::readFile(folder / "service.db-wal").value();
  EXPECT_THAT(stored, testing::HasSubstr("$argon2id$"));
  EXPECT_EQ(stored.find("long enough"), std::string::npos);
  EXPECT_EQ(stored.find(ada.token), std::string::npos);

  ASSERT_EQ(send({"DELETE", "/v1/account", ada.token}).status, 200);
  EXPECT_THAT(tables(), testing::Each(testing::IsEmpty()));
}

TEST(Credentials, CaseIsFoldedInTheScriptsOfEmails) {
  const std::pair<std::string, std::string> foldings[] = {
      {"Ü@Example.ORG", "ü@example.org"},
      {"ÀÉÎÕÜÞ", "àéîõüþ"},
      {"ŁÓDŹ ĲŸ", "łódź ĳÿ"},
      {"ǄǅǆǱ", "ǆǆǆǳ"},
      {"ΣΊΣΥΦΟΣ ς", "σίσυφοσ σ"},
      {"ЁЖИК МОСКВА Ӂ", "ёжик москва ӂ"},
      {"ԱՐՓԻ", "արփի"},
      {"ẞ Ạ Ỹ", "ß ạ ỹ"},
      {"\u212a \u212b \u2126 Ⅻ Ⓐ µ ſ", "k å ω ⅻ ⓐ μ s"},
      {"ＡＢ", "ａｂ"},
      {"ß 日本 🗡 ǉ", "ß 日本 🗡 ǉ"},
      {"A\xff\xc3"
       "B\xed\xa0\x80",
       "a\xff\xc3"
       "b\xed\xa0\x80"},
  };
  for (const auto& [text, folded] : foldings) EXPECT_EQ(foldCase(text), folded) << text;
}

TEST(Credentials, EmailsAndPasswordsAreJudgedByTheirShape) {
  for (const char* email : {"a@b.c", "a.b@c..d", "a@b.c.", "é@ü.org"})
    EXPECT_TRUE(IsValidEmail(email)) << email;
  for (const char* email : {"", "a@b", "a.b@c", "@b.c", "a@.c", "a@b.", "a b@c.d", "a@b@c.d", "a@b.c\n"}) {
    EXPECT_FALSE(IsValidEmail(email)) << email;
  }
  for (const char* password : {"123456", "🗡🗡🗡"}) EXPECT_TRUE(isLongEnough(password)) << password;
  for (const char* password : {"12345", "ééééé"}) EXPECT_FALSE(isLongEnough(password)) << password;
}

}  // namespace server
