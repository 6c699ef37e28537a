/*
 * Tests a service for accounts, sessions and saved documents, both by direct calls and through a
 * live HTTP server. Direct calls can set the time, the client's address and the moment of receipt,
 * so limits and pauses are tried without waiting for them; calls over HTTP show what headers and
 * transport add. Results are judged by status and refusal body, and also by the rows in the
 * database or the number of password hashes made. Other tests write database files in earlier
 * layouts and open the service on them, and the last ones check the folding and judging of text by
 * itself.
 */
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

  // Runs after every member is built, so ada already has her session. The saved document gives
  // refused requests something that they could change or remove.
  Served() { service.handle({"PUT", ada.document, ada.token, R"({"dat":"Ada's progress"})"}); }

  // Works only for answers that carry a token and an id. A refusal makes value() or at() throw, so
  // the test fails there and does not go on with an empty session.
  Session start(const std::string& path, const std::string& body = "") {
    const Fields fields = decode(service.handle({"POST", path, "", body}).body).value();
    return {std::get<std::string>(fields.at("token")),
            "/v1/documents/users/" + std::get<std::string>(fields.at("id"))};
  }

  // Carries only method, path, token and body; a time or address set in the request does not
  // travel. A transport failure becomes status 0 with the error as its body, which no expected
  // status matches.
  Response send(const Request& request, httplib::Headers headers = {}) {
    headers.emplace("Authorization", "Bearer " + request.token);
    const auto result =
        httplib::Client(http.address()).send({request.method, request.path, headers, request.body});
    return result ? Response{result->status, result->body} : Response{0, to_string(result.error())};
  }

  // Reads through a connection of its own, so it sees what the service has committed. Every column
  // is taken, so a change to any field shows when two results are compared.
  std::vector<std::vector<sql::Row>> tables() const {
    sql::Database database(folder / "service.db");
    return {database.run("SELECT * FROM users"), database.run("SELECT * FROM sessions"),
            database.run("SELECT * FROM documents"), database.run("SELECT * FROM sign_in_attempts")};
  }

  // The order of these members matters. The folder must exist before the service opens its file,
  // and ada needs the service. Destruction runs backwards, so the server goes before the service
  // that its handler uses, and the folder goes last.
  support::TemporaryFolder folder;
  Service service{folder / "service.db"};
  HttpServer http{{}, [this](const Request& request) { return service.handle(request); }};
  Session ada = start("/v1/accounts", credential("ada@example.org"));
};

}  // namespace

TEST_F(Served, RefusedRequestsChangeNothing) {
  // left signs out and deleted removes its account below, so both hold tokens that were good once
  // and must now be refused like unknown ones.
  const Session guest = start("/v1/guests"), left = start("/v1/guests"), deleted = start("/v1/guests");
  ASSERT_EQ(send({"DELETE", "/v1/session", left.token}).status, 200);
  ASSERT_EQ(send({"DELETE", "/v1/account", deleted.token}).status, 200);
  const std::string save = R"({"dat":"other"})";
  // A digest of a valid token must not pass for the token itself. In the oversized case the text
  // alone is as long as the limit, so the JSON around it takes the body over.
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
  // Taken after the guests are set up, so that only the refused requests lie between the two
  // readings.
  const auto before = tables();
  for (const auto& [request, code] : cases) {
    // Cut to 60 characters, since one path has 8,000 and one body 200,000.
    SCOPED_TRACE(request.method + ' ' + request.path.substr(0, 60) + ' ' + request.body.substr(0, 60));
    const Response response = send(request);
    // Whole division turns 400 to 499 into 4; a transport failure has status 0 and fails as well.
    EXPECT_EQ(response.status / 100, 4);
    EXPECT_EQ(response.body, refusal(code).body);
  }
  // Compared once after all cases, so a difference shows that some request wrote, not which. The
  // table of sign-in attempts is included, so the try for an unknown email must leave no row
  // either.
  EXPECT_EQ(tables(), before);
}

TEST_F(Served, HeadersCannotLiftTheSizeLimitOrEndTheServer) {
  // In neither case does Content-Length tell how large the body will be: a chunked one announces
  // no size, and a compressed one grows when unpacked.
  EXPECT_EQ(send({"POST", "/v1/guests"}, {{"Transfer-Encoding", "chunked"}}).status, 400);
  EXPECT_EQ(send({"POST", "/v1/guests"}, {{"Content-Encoding", "gzip"}}).status, 400);
  // Ranges are not served: an answer is always whole, however its Range is written.
  for (const char* range : {"bytes=0-1,9000-9001,x", "bytes=0-1,9000-9001"}) {
    // The whole answer is two bytes, so 0-1 covers it, 9000-9001 lies far outside and x is not a
    // range at all.
    const Response whole = send({"GET", "/v1/settings"}, {{"Range", range}});
    EXPECT_EQ(whole.status, 200) << range;
    EXPECT_EQ(whole.body, "{}") << range;
  }
}

TEST_F(Served, GuessingPausesTheGuesserEvenWhenTheGuessesComeAtOnceButNotTheOwnerElsewhere) {
  // Time is counted from the epoch and passed in, so minutes go by without waiting. The email is
  // in other capitals than the stored one, and the guesses must still count against the same
  // account.
  const auto signIn = [&](const std::string& password, std::chrono::seconds time,
                          const std::string& address) {
    return service.handle({"POST", "/v1/session", "", credential("ADA@example.org", password),
                           std::chrono::sys_seconds{time}, address});
  };
  for (const std::string guesser : {"", "127.0.0.2"}) {
    SCOPED_TRACE(guesser);
    std::vector<std::future<Response>> guesses;
    // All eight may be under way before any is found wrong. Still only five are judged, and three
    // are turned away.
    for (int guess = 0; guess < 8; ++guess)
      guesses.push_back(std::async(std::launch::async, signIn, "guess", 0s, guesser));
    std::map<int, int> statuses;
    for (auto& guess : guesses) ++statuses[guess.get().status];
    EXPECT_EQ(statuses, (std::map<int, int>{{401, 5}, {429, 3}}));
    // Even the right password is refused from the guesser's address at four minutes, while another
    // address signs in at that same moment. At five minutes the pause is over.
    EXPECT_EQ(signIn("long enough", 4min, guesser).body, refusal(tooManyRequests).body);
    EXPECT_EQ(signIn("long enough", 4min, "127.0.0.3").status, 200);
    EXPECT_EQ(signIn("long enough", 4min, "127.0.0.3").status, 200);
    EXPECT_EQ(signIn("long enough", 5min, guesser).status, 200);
  }
}

TEST_F(Served, RightPasswordsSentAtOnceAllSignInEvenAfterWrongOnes) {
  const auto signIn = [&](const std::string& password) {
    // Every call has the same time, so no pause can run out between the steps.
    return service.handle({"POST", "/v1/session", "", credential("ada@example.org", password),
                           std::chrono::sys_seconds{}, "127.0.0.2"});
  };
  // A household's devices, started together after someone mistyped twice.
  for (int guess = 0; guess < 2; ++guess) ASSERT_EQ(signIn("mistyped").status, 401);
  // Two wrong tries and eight under way make ten, twice the five that are allowed. If unfinished
  // tries counted as wrong ones, some of these would get 429.
  std::vector<std::future<Response>> devices;
  for (int device = 0; device < 8; ++device)
    devices.push_back(std::async(std::launch::async, signIn, "long enough"));
  for (auto& device : devices) EXPECT_EQ(device.get().status, 200);
  // The right ones ended the run of wrong ones.
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(signIn("mistyped").status, 401);
  // Five new wrong tries bring the pause, so the right password is refused. Had the first two
  // still counted, the fourth of the five would already have been turned away.
  EXPECT_EQ(signIn("long enough").status, 429);
}

TEST_F(Served, ABurstOfLinksOfOneGuestIsCountedAndHashesOnce) {
  const Session guest = start("/v1/guests");
  const std::size_t hashesBefore = service.hashCount();
  std::vector<std::future<Response>> links;
  for (int link = 0; link < 16; ++link) {
    // link is copied because the loop changes it while the threads run; the rest can be shared, as
    // it outlives the futures.
    links.push_back(std::async(std::launch::async, [&, link] {
      return service.handle({"PUT", "/v1/account/credential", guest.token,
                             credential(fmt::format("guest{}@example.org", link)), std::chrono::sys_seconds{},
                             "127.0.0.2"});
    }));
  }
  std::map<int, int> statuses;
  for (auto& link : links) ++statuses[link.get().status];
  // Ten at once, as for new accounts; of those one links and the rest find the guest linked, unhashed.
  EXPECT_EQ(statuses, (std::map<int, int>{{200, 1}, {409, 9}, {429, 6}}));
  // Only the link that succeeded was hashed. The nine that met 409 must learn that the guest is
  // linked before they spend a hash.
  EXPECT_EQ(service.hashCount(), hashesBefore + 1);
  // The links used the allowance of new accounts.
  EXPECT_EQ(service.handle({"POST", "/v1/guests", "", "", std::chrono::sys_seconds{}, "127.0.0.2"}).body,
            refusal(tooManyRequests).body);
}

TEST_F(Served, ARequestWhoseClientHasGivenUpIsAnsweredUnhashed) {
  const Session guest = start("/v1/guests");
  // Read once, so a request's age goes on growing: in the second loop the last one is older than 9
  // s by the time that the hashes before it took. The limit lies between 9 and 11 seconds.
  const auto now = std::chrono::steady_clock::now();
  const std::size_t hashesBefore = service.hashCount();
  const Request costly[] = {
      {"POST", "/v1/accounts", "", credential("bob@example.org")},
      {"POST", "/v1/session", "", credential("ada@example.org")},
      {"PUT", "/v1/account/credential", guest.token, credential("cleo@example.org")},
  };
  // Copies each request, because the time of receipt is set differently in the two loops.
  for (Request request : costly) {
    SCOPED_TRACE(request.path);
    EXPECT_TRUE(Service::hashes(request));
    request.received = now - 11s;
    EXPECT_EQ(service.handle(request).body, refusal(unavailable).body);
    EXPECT_EQ(service.hashCount(), hashesBefore);
  }
  for (Request request : costly) {
    request.received = now - 9s;
    EXPECT_EQ(service.handle(request).status, 200) << request.path;
  }
  // One hash for each of the three, so checking a password at sign-in counts the same as storing a
  // new one.
  EXPECT_EQ(service.hashCount(), hashesBefore + 3);
  for (const Request& quick :
       {Request{"PUT", ada.document, ada.token, R"({"dat":"x"})"}, Request{"GET", ada.document, ada.token},
        Request{"DELETE", "/v1/session", ada.token}, Request{"POST", "/v1/guests"}}) {
    EXPECT_FALSE(Service::hashes(quick)) << quick.method << ' ' << quick.path;
  }
}

TEST_F(Served, OneAddressMakesOnlySoManyAccountsAndTriesOnlySoManySignIns) {
  const std::chrono::sys_seconds now =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  int made = 0;
  // Odd calls make a guest and even calls an account. The counter rises on refused calls too, so
  // no email comes twice and a refusal can never be for an email already in use.
  const auto make = [&](const std::string& address, std::chrono::seconds later = 0s) {
    // Guests and email accounts draw on one allowance.
    const std::string body = ++made % 2 ? "" : credential(fmt::format("player{}@example.org", made));
    return service.handle({"POST", made % 2 ? "/v1/guests" : "/v1/accounts", "", body, now + later, address});
  };
  // No such account exists, so 404 is the mark of a try that was let through.
  const auto signIn = [&](const std::string& address, std::chrono::seconds later = 0s) {
    return service.handle(
        {"POST", "/v1/session", "", credential("nobody@example.org"), now + later, address});
  };
  // refill is the time after which one more try is allowed: six minutes for accounts, ten seconds
  // for sign-ins.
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
    // One second too early is still refused. At the full refill one try passes and the next at the
    // same moment does not, so exactly one came back, and the refused tries between did not put it
    // off.
    EXPECT_EQ(attempt("127.0.0.2", refill - 1s).body, refusal(tooManyRequests).body);
    EXPECT_EQ(attempt("127.0.0.3", 0s).status, status);
    EXPECT_EQ(attempt("127.0.0.2", refill).status, status);
    EXPECT_EQ(attempt("127.0.0.2", refill).body, refusal(tooManyRequests).body);
    // What the device asks its own embedded service comes from no address.
    for (int time = 0; time <= allowed; ++time) ASSERT_EQ(attempt("", 0s).status, status);
  }
}

TEST_F(Served, EachWayOfTypingAnEmailIsOneAccount) {
  // The first spelling signs up; each of the others must then be refused as taken and must sign in
  // to that same account.
  const struct {
    std::string stored;
    std::vector<std::string> typed;
  } accounts[] = {
      {"ÜLLA@Example.org", {"ülla@example.ORG", "üllA@example.org", "üLLa@EXAMPLE.org"}},
      // Composed, and an E with a combining accent; fullwidth; a sharp s.
      {"\u00c9lodie@example.org",
       {"E\u0301LODIE@example.org", "e\u0301lodie@example.org", "Ｅ\u0301lodie@example.org"}},
      {"Straße@example.org", {"STRASSE@example.org", "strasse@example.org", "STRAẞE@example.org"}},
      {"ƠƯƁƆ@example.org", {"ơưɓɔ@example.org"}},
      {"ᲛᲐᲠᲘ@example.org", {"მარი@example.org"}},
  };
  for (const auto& [stored, typed] : accounts) {
    SCOPED_TRACE(stored);
    const Session owner = start("/v1/accounts", credential(stored));
    for (const std::string& email : typed) {
      SCOPED_TRACE(email);
      // A fresh guest each time, since one that was already linked would be refused for that and
      // not for the email.
      const Session guest = start("/v1/guests");
      EXPECT_EQ(service.handle({"POST", "/v1/accounts", "", credential(email)}).body,
                refusal(emailAlreadyInUse).body);
      EXPECT_EQ(service.handle({"PUT", "/v1/account/credential", guest.token, credential(email)}).body,
                refusal(credentialAlreadyInUse).body);
      const auto session = decode(service.handle({"POST", "/v1/session", "", credential(email)}).body);
      ASSERT_TRUE(session && session->contains("id"));
      EXPECT_EQ("/v1/documents/users/" + std::get<std::string>(session->at("id")), owner.document);
      // The answer gives the email as it was written at sign-up, not as it was typed now.
      EXPECT_EQ(std::get<std::string>(session->at("email")), stored);
    }
  }
}

TEST_F(Served, ANewEmailThatHoldsWhatCannotBeSeenIsRefused) {
  const Session guest = start("/v1/guests");
  // Each holds one character that does not show or looks like a space. Folding drops some of them,
  // such as U+200B, so the first of these would come to the same text as ada's own email.
  for (const char* email :
       {"ada\u200b@example.org", "ad\u00a0a@example.org", "ada@exam\u2060ple.org", "\ufeffada@example.org",
        "ada@example.org\u200d", "a\u00adda@example.org", "ada\x7f@example.org", "ada\u3164@example.org"}) {
    SCOPED_TRACE(email);
    EXPECT_EQ(service.handle({"POST", "/v1/accounts", "", credential(email)}).body,
              refusal(invalidEmail).body);
    EXPECT_EQ(service.handle({"PUT", "/v1/account/credential", guest.token, credential(email)}).body,
              refusal(invalidEmail).body);
  }
  // Signing in takes it, for the accounts made before, and finds the account as if it were not there.
  EXPECT_EQ(service.handle({"POST", "/v1/session", "", credential("ada\u200b@example.org")}).status, 200);
}

TEST(StoredAccounts, EmailsStoredBeforeAreFoundInAnyCase) {
  const support::TemporaryFolder folder;
  {
    // The users of a file from before, which found emails with ASCII letters folded alone.
    sql::Database old(folder / "service.db");
    // This layout has no column for folded emails. NOCASE folds ASCII letters alone, so Ö and ö
    // can be stored as two users under the UNIQUE rule.
    old.run(R"(CREATE TABLE users (
                 id TEXT PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT,
                 attempts INTEGER NOT NULL DEFAULT 0, last_attempt INTEGER NOT NULL DEFAULT 0))");
    PasswordHasher hasher;
    // The email also serves as the id, so the sign-ins below can name the account that they
    // expect.
    const std::pair<const char*, const char*> users[] = {{"Ü@example.org", "first password"},
                                                         {"Ö@example.org", "second password"},
                                                         {"ö@example.org", "third one"}};
    for (const auto& [email, password] : users)
      old.run("INSERT INTO users (id, email, password_hash) VALUES (?, ?, ?)",
              {email, email, hasher.hash(password).value()});
  }
  // The block above has closed its own connection, so the service opens a finished file.
  Service service(folder / "service.db");
  // Ö and ö fold to the same text, so the exact spelling has to choose between those two accounts.
  // Ü has no such twin and is found in either case.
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

TEST(StoredAccounts, EmailsFoldedByTheTableOfBeforeAreFoundByTheFoldingOfNow) {
  const support::TemporaryFolder folder;
  const std::string decomposed = "e\u0301@example.org";
  // Emails as that table folded them: it knew neither sharp s nor Ơ, and left accents as they were typed. The
  // two spellings of é were two accounts, and an invisible character was taken.
  const struct {
    std::string email, folded, password;
  } users[] = {
      {"Straße@example.org", "straße@example.org", "first password"},
      {"Ơn@example.org", "Ơn@example.org", "second password"},
      {"\u00e9@example.org", "\u00e9@example.org", "composed one"},
      {decomposed, decomposed, "decomposed one"},
      {"zero\u200bwidth@example.org", "zero\u200bwidth@example.org", "unseen one"},
  };
  {
    sql::Database old(folder / "service.db");
    // Here the folded column exists but holds what an older table made, such as "straße" where
    // folding now gives "strasse".
    old.run(R"(CREATE TABLE users (
                 id TEXT PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT, folded_email TEXT))");
    PasswordHasher hasher;
    for (const auto& [email, folded, password] : users)
      old.run("INSERT INTO users (id, email, password_hash, folded_email) VALUES (?, ?, ?, ?)",
              {email, email, hasher.hash(password).value(), folded});
  }
  const struct {
    std::string email, password, id;
  } signIns[] = {
      {"strasse@example.org", "first password", "Straße@example.org"},
      {"STRAẞE@EXAMPLE.org", "first password", "Straße@example.org"},
      {"ơn@example.org", "second password", "Ơn@example.org"},
      {"\u00e9@example.org", "composed one", "\u00e9@example.org"},
      {decomposed, "decomposed one", decomposed},
      {"zero\u200bwidth@example.org", "unseen one", "zero\u200bwidth@example.org"},
      {"zerowidth@example.org", "unseen one", "zero\u200bwidth@example.org"},
  };
  // Opens the file twice, because whatever the first opening changes must serve the second just as
  // well.
  for (int opening = 0; opening < 2; ++opening) {
    Service service(folder / "service.db");
    for (const auto& [email, password, id] : signIns) {
      SCOPED_TRACE(email);
      const auto session =
          decode(service.handle({"POST", "/v1/session", "", credential(email, password)}).body);
      ASSERT_TRUE(session && session->contains("id"));
      EXPECT_EQ(std::get<std::string>(session->at("id")), id);
    }
    // Each folds to the text of a stored account, although none is spelled like one, so a new
    // account must be refused.
    for (const char* taken : {"STRASSE@example.org", "E\u0301@example.org", "zerowidth@example.org"}) {
      EXPECT_EQ(service.handle({"POST", "/v1/accounts", "", credential(taken)}).body,
                refusal(emailAlreadyInUse).body)
          << taken;
    }
  }
}

TEST_F(Served, NoSecretIsStoredAndADeletionLeavesNothing) {
  // Reads the write-ahead log as well, since recent changes may not have reached the main file.
  // value() throws if either is absent, so this must run while the service is open.
  const std::string stored = platform::readFile(folder / "service.db").value() +
                             platform::readFile(folder / "service.db-wal").value();
  // Finding the hash shows that these bytes do hold the account, which gives the two searches that
  // find nothing their meaning.
  EXPECT_THAT(stored, testing::HasSubstr("$argon2id$"));
  EXPECT_EQ(stored.find("long enough"), std::string::npos);
  EXPECT_EQ(stored.find(ada.token), std::string::npos);

  ASSERT_EQ(send({"DELETE", "/v1/account", ada.token}).status, 200);
  // Empty tables can be expected because ada is the only user that this test has.
  EXPECT_THAT(tables(), testing::Each(testing::IsEmpty()));
}

TEST(Credentials, CaseIsFoldedAndCompatibleFormsAreMadeOne) {
  // Text that is not valid UTF-8 comes back unchanged, so even its capital A stays. Its literal is
  // split because B is a hex digit and would be read as part of the escape before it.
  const std::pair<std::string, std::string> foldings[] = {
      {"Ü@Example.ORG", "ü@example.org"},
      {"ÀÉÎÕÜÞ", "àéîõüþ"},
      {"ŁÓDŹ ĲŸ", "łódź ijÿ"},
      {"ǄǅǆǱ", "d\u017ed\u017ed\u017edz"},
      {"ΣΊΣΥΦΟΣ ς", "σίσυφοσ σ"},
      {"ЁЖИК МОСКВА Ӂ", "ёжик москва ӂ"},
      {"ԱՐՓԻ", "արփի"},
      {"ƠƯƁƆ", "ơưɓɔ"},
      {"ᲛᲐᲠᲘ", "მარი"},
      {"ẞ Straße", "ss strasse"},
      {"E\u0301 e\u0301 \u00c9", "\u00e9 \u00e9 \u00e9"},
      {"\u212a \u212b \u2126 Ⅻ Ⓐ µ ſ ﬁ", "k å ω xii a μ s fi"},
      {"ＡＢ＠ｘ", "ab@x"},
      {"a\u200bb", "ab"},
      {"日本 🗡", "日本 🗡"},
      {"A\xff\xc3"
       "B\xed\xa0\x80",
       "A\xff\xc3"
       "B\xed\xa0\x80"},
  };
  for (const auto& [text, folded] : foldings) EXPECT_EQ(foldCase(text), folded) << text;
  // Folding again must change nothing, or a stored folded email would stop matching once it was
  // folded a second time.
  for (const auto& [text, folded] : foldings) EXPECT_EQ(foldCase(folded), folded) << folded;
}

TEST(Credentials, WhatCannotBeSeenIsFound) {
  for (const char* seen :
       {"ada@example.org", "é@ü.org", "e\u0301@x.org", "日本@例え.jp", "ᲛᲐᲠᲘ@x.org", "🗡@x.org"})
    EXPECT_TRUE(isVisible(seen)) << seen;
  // An ordinary space, a control character or a broken byte is enough to fail the whole text, as
  // is any of the Unicode spaces and joiners here.
  for (const char* unseen : {"a b", "a\tb", "a\x01", "a\u00a0b", "a\u2007b", "a\u202fb", "a\u3000b",
                             "a\u200bb", "a\u200cb", "a\u200db", "a\u2060b", "a\ufeffb", "a\u00adb",
                             "a\u034fb", "a\u3164b", "a\u2028b", "a\u0085b", "a\xff"}) {
    EXPECT_FALSE(isVisible(unseen)) << unseen;
  }
}

TEST(Credentials, EmailsAndPasswordsAreJudgedByTheirShape) {
  // The rule is loose: one @ with something before it, and after it a dot with something on both
  // sides. Doubled and trailing dots pass if such a dot is there, but one before the @ does not
  // count.
  for (const char* email : {"a@b.c", "a.b@c..d", "a@b.c.", "é@ü.org"})
    EXPECT_TRUE(IsValidEmail(email)) << email;
  for (const char* email : {"", "a@b", "a.b@c", "@b.c", "a@.c", "a@b.", "a b@c.d", "a@b@c.d", "a@b.c\n"}) {
    EXPECT_FALSE(IsValidEmail(email)) << email;
  }
  // These results fit a minimum of six UTF-16 units. Three daggers take two each and reach 6,
  // while five é make only 5, although they are 10 bytes in UTF-8.
  for (const char* password : {"123456", "🗡🗡🗡"}) EXPECT_TRUE(isLongEnough(password)) << password;
  for (const char* password : {"12345", "ééééé"}) EXPECT_FALSE(isLongEnough(password)) << password;
}

}  // namespace server
