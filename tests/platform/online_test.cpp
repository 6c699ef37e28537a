/*
 * Runs the online clients against a service in the device's own folder, a separate server process,
 * and small HTTP servers that misbehave. A Device starts a request, waits for it and drains the
 * dispatcher, which delivers the answer on the test's thread. Its folder outlives a restart of the
 * clients, so the tests can tell what was stored from what was only in memory.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/dispatcher.hpp"
#include "platform/network.hpp"
#include "platform/online/online_services.hpp"
#include "platform/storage/files.hpp"
#include "server/http_server.hpp"
#include "support/server_process.hpp"
#include "support/temporary_folder.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Outcome = std::optional<ErrorCode>;
// An empty Outcome means that no error was reported.
constexpr Outcome success;

const EmailCredential ada{"ada@example.org", "long enough"};

/// A device's clients, with each request run to its end.
struct Device {
  explicit Device(std::string server = "", std::chrono::milliseconds timeOut = 10s)
      : options{std::move(server), folder.path(), timeOut} {
    restart();
  }

  // Only the clients are rebuilt. Folder, clock, network switch and dispatcher stay, so a session
  // that survives was read from the folder.
  void restart() {
    online.reset();
    online.emplace(options, clock, network, dispatcher);
  }
  void settle() {
    // The 20 s exceed the default time-out of 10 s, so a stuck request fails by itself before the
    // wait ends.
    online->keepPace(20s);
    dispatcher.drain();
  }
  Outcome await(const std::function<void(Completion)>& request) {
    // Starting from an error keeps a request that never answers from passing for a success.
    Outcome outcome = ErrorCode::canceled;
    request([&](const auto& failure) { outcome = failure ? Outcome{failure->code} : success; });
    settle();
    return outcome;
  }

  Accounts& accounts() { return online->accounts; }
  Outcome guest() {
    return await([&](auto done) { accounts().signInAsGuest(done); });
  }
  Outcome signIn(const EmailCredential& who) {
    return await([&](auto done) { accounts().signIn(who, done); });
  }
  Outcome signUp(const EmailCredential& who) {
    return await([&](auto done) { accounts().createUser(who, done); });
  }
  Outcome save(std::string dat) {
    return await([&](auto done) { online->documents.replace(dat, done); });
  }
  Outcome deleteUser() {
    return await([&](auto done) { accounts().deleteUser(done); });
  }
  std::string load() {
    std::string result;
    // Three results are kept apart: a failure, an account without a document, and the document's
    // text.
    online->documents.fetch(
        [&](auto failure, auto dat) { result = failure ? "failed" : dat.value_or("no copy"); });
    settle();
    return result;
  }

  support::TemporaryFolder folder;
  OnlineServices::Options options;
  SystemClock clock;
  SwitchedNetwork network;
  Dispatcher dispatcher;
  // Declared last and so destroyed first, as the clients are built on the members above.
  std::optional<OnlineServices> online;
};

/// A server that starts its answer and then adds a byte now and then, for ever.
struct DrippingServer {
  DrippingServer() {
    http.Post(".*", [](const auto&, httplib::Response& response) {
      response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
        // A byte arrives every 20 ms, so a limit on the silence between reads would never run out;
        // only a limit on the whole request helps.
        std::this_thread::sleep_for(20ms);
        return sink.write(" ", 1);
      });
    });
    // The port is bound before the thread starts, so the address is known once the constructor
    // returns.
    address = fmt::format("http://127.0.0.1:{}", http.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { http.listen_after_bind(); });
  }
  // Stopping lets listen_after_bind() return; otherwise joining the thread, which happens next,
  // would wait for ever.
  ~DrippingServer() { http.stop(); }

  httplib::Server http;
  std::string address;
  std::jthread thread;
};

}  // namespace

TEST(Online, AGuestKeepsIdAndDocumentThroughARestartALinkAndASignOut) {
  Device device;
  ASSERT_EQ(device.guest(), success);
  const std::string id = device.accounts().currentUser()->id;
  EXPECT_EQ(device.load(), "no copy");
  EXPECT_EQ(device.save("level 2"), success);
  using std::filesystem::perms;
  for (const char* file : {"session.json", "service.db"}) {
    // The permissions must match exactly, so access for a group or for others fails the test too.
    EXPECT_EQ(status(device.folder / file).permissions(), perms::owner_read | perms::owner_write) << file;
  }

  device.restart();
  // Linking adds the address to the guest's account, which is why the later sign-in finds the same
  // id and document.
  EXPECT_EQ(device.await([&](auto done) { device.accounts().link(ada, done); }), success);
  device.accounts().signOut();
  EXPECT_EQ(device.load(), "failed");
  EXPECT_EQ(device.deleteUser(), ErrorCode::requiresRecentLogin);
  EXPECT_EQ(device.signIn({ada.email, "a bad guess"}), ErrorCode::wrongPassword);
  EXPECT_EQ(device.signIn(ada), success);
  EXPECT_EQ(device.accounts().currentUser(), (User{id, ada.email}));
  EXPECT_EQ(device.load(), "level 2");
}

TEST(Online, ASignOutMadeOfflineIsRevokedAtTheNextStart) {
  Device device;
  device.guest();
  // This copy of the signed-in session is put back later, to see whether the service still accepts
  // it.
  const std::string stolen = readFile(device.folder / "session.json").value();
  device.network.up = false;
  EXPECT_EQ(device.save("level 2"), ErrorCode::networkRequestFailed);
  device.accounts().signOut();
  device.settle();
  device.network.up = true;
  device.restart();
  // The sign-out could not reach the service while offline; starting the new clients delivers it.
  device.online->start();
  device.settle();

  replaceFile(device.folder / "session.json", stolen);
  device.restart();
  EXPECT_EQ(device.save("level 2"), ErrorCode::requiresRecentLogin);
}

TEST(Online, ASignInThatIsOvertakenByASignOutIsCanceled) {
  Device device;
  // Nothing is settled between the two calls, so the sign-out comes before the guest's answer is
  // delivered.
  const Outcome outcome = device.await([&](auto done) {
    device.accounts().signInAsGuest(done);
    device.accounts().signOut();
  });
  EXPECT_EQ(outcome, ErrorCode::canceled);
  EXPECT_FALSE(device.accounts().currentUser());
}

TEST(Online, AnAcknowledgedSaveOutlastsAKilledServerAndADeletionReachesOtherDevices) {
  const support::TemporaryFolder folder;
  {
    // The server ends with this block while the folder stays, so the next one has just the
    // database to go by.
    const support::ServerProcess server(
        {"--db", folder / "db", "--version-code", "9", "--update-text", "New!"});
    Device first(server.address());
    ASSERT_EQ(first.signUp(ada), success);
    ASSERT_EQ(first.save("level 2"), success);
  }
  const support::ServerProcess server({"--db", folder / "db"});
  // The third address ends in a slash, which must lead to the same server.
  Device second(server.address()), third(server.address() + "/");
  second.online->start();
  ASSERT_EQ(second.signIn(ada), success);
  EXPECT_EQ(second.load(), "level 2");
  // The second server was started without these options, so the values come from the database.
  EXPECT_EQ(second.online->remoteSettings.getInt("versioncode", 0), 9);
  EXPECT_EQ(second.online->remoteSettings.getString("contentUpdate", ""), "New!");

  third.signIn(ada);
  EXPECT_EQ(third.deleteUser(), success);
  // The second device learns of the deletion from its failed request, and is signed out by it.
  EXPECT_EQ(second.load(), "failed");
  EXPECT_FALSE(second.accounts().currentUser());
}

TEST(Online, NonsenseIsNeverTakenForSuccess) {
  // The answers range from no JSON and missing fields to error codes and well-formed JSON whose id
  // holds a path and whose token holds a line break.
  const server::Response nonsense[] = {
      {200, "<html>"}, {200, "{}"}, {404, "gone"}, {500, "{}"}, {200, R"({"id":"../a","token":"b\r\nc"})"}};
  for (const server::Response& answer : nonsense) {
    const server::HttpServer http({}, [&](const server::Request& request) {
      // Guests get a proper answer, because saving, loading and deleting need a signed-in user to
      // get as far as the nonsense.
      return request.path == server::paths::guests ? server::Response{200, R"({"id":"a","token":"b"})"}
                                                   : answer;
    });
    Device device(http.address());
    EXPECT_THAT(device.signIn(ada), testing::AnyOf(ErrorCode::unintelligible, ErrorCode::noUser))
        << answer.body;
    ASSERT_EQ(device.guest(), success);
    EXPECT_EQ(device.save("level 2"), ErrorCode::unintelligible) << answer.body;
    EXPECT_EQ(device.load(), "failed") << answer.body;
    EXPECT_EQ(device.deleteUser(), ErrorCode::unintelligible) << answer.body;
    // A deletion that was not confirmed must leave the user signed in.
    EXPECT_TRUE(device.accounts().currentUser());
  }
}

TEST(Online, AServerThatNeverFinishesTimesOutAndDoesNotDelayQuitting) {
  const DrippingServer server;
  EXPECT_EQ(Device(server.address, 200ms).guest(), ErrorCode::networkRequestFailed);

  // This device keeps the 10 s time-out, so quitting within 3 s shows that the request is cut off
  // and not waited for.
  Device device(server.address);
  device.accounts().signInAsGuest([](auto) { FAIL() << "answered after the end"; });
  device.online->keepPace(100ms);
  const auto quit = std::chrono::steady_clock::now();
  device.online.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quit, 3s);
  // An answer left in the dispatcher would run here and fail the test.
  device.dispatcher.drain();
}

TEST(Online, OnlyATrustedCertificateForTheRightHostIsAccepted) {
  // Plain HTTP to another host is refused at construction, while the tests above use it on
  // 127.0.0.1.
  EXPECT_THROW(Device("http://example.org"), std::runtime_error);

  const support::TemporaryFolder folder;
  const std::string certificate = folder / "cert.pem", key = folder / "key.pem";
  // The certificate signs itself and names just localhost, so trust and host name can be tested
  // separately.
  const std::string make = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
      "-addext subjectAltName=DNS:localhost -out {} -keyout {} 2>/dev/null",
      certificate, key);
  ASSERT_EQ(std::system(make.c_str()), 0);
  const support::ServerProcess server({"--db", folder / "db", "--cert", certificate, "--key", key});
  // Keeps the port, with its colon, and swaps the numeric address for the name in the certificate.
  const std::string byName = "https://localhost" + server.address().substr(server.address().rfind(':'));

  // The right name fails while the certificate is not trusted. Once it is, the numeric address
  // still fails, as the certificate does not name it, and the name succeeds.
  EXPECT_EQ(Device(byName).guest(), ErrorCode::networkRequestFailed);
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  EXPECT_EQ(Device(server.address()).guest(), ErrorCode::networkRequestFailed);
  EXPECT_EQ(Device(byName).guest(), success);
}

}  // namespace platform
