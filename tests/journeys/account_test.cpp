/*
 * Plays the account and cloud save screens from end to end: a driver taps and types in the game
 * while the service runs as a process of its own, inside the game or inside the test. The helpers
 * at the top walk the forms, and each expects the screen that the step before it left.
 * FickleServer puts a switch before a real service, so a request can be answered, held back or
 * given a scripted reply. BadServer signs a guest in on it and, after each test, checks that the
 * progress on the device has not changed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/cloud_save.hpp"
#include "core/loading_screen.hpp"
#include "playtest/shortcuts.hpp"
#include "server/http_server.hpp"
#include "server/service.hpp"
#include "support/server_process.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace keys = core::keys;
using core::readProgress;
using playtest::Driver;

constexpr const char* email = "ada@example.org";
constexpr const char* password = "long enough";

/// Whether these words come up, within the time that a request may take.
bool says(Driver& driver, std::string_view words) {
  // A hanging request is given up after about ten seconds, so 11 leaves one to spare.
  return driver.waitUntil([&] { return driver.shows(words); }, 11);
}

void openSettings(Driver& driver) {
  playtest::enterMenu(driver);
  driver.tap("MenuControl.settingBt");
}

/// Types one text into each field of the open form, and presses enter.
void submit(Driver& driver, const std::vector<std::string>& texts) {
  driver.tap("Form/Email");
  for (const std::string& text : texts) {
    driver.type(text);
    // Compares addresses, not texts: signUp gives the password twice, and by text the first of
    // them would already count as the last and send the form too soon.
    driver.press(&text == &texts.back() ? engine::Key::enter : engine::Key::tab);
  }
}

void acknowledge(Driver& driver, std::string_view words) {
  // A failed assertion leaves this helper only; the calling test goes on.
  ASSERT_TRUE(says(driver, words)) << words;
  driver.tap("ConfirmPopup.OK");
}

void signUp(Driver& driver) {
  driver.tap("SignInPopup.Open");
  driver.tap("SignInPopup.ClickLoginEmail");
  // Turns the sign-in form into the one for a new account, which asks for the password twice.
  driver.tap("Actions/Other");
  submit(driver, {email, password, password});
  acknowledge(driver, "Account created!");
  driver.tap("SignInPopup.Close");
}

void signIn(Driver& driver) {
  driver.tap("SignInPopup.Open");
  driver.tap("SignInPopup.ClickLoginEmail");
  // The blanks around the address have to be trimmed, as the message below shows it without them.
  submit(driver, {std::string("  ") + email + " ", password});
  acknowledge(driver, "You're now signed in as ada@example.org.");
  driver.tap("SignInPopup.Close");
}

// Leaves the popup open for tests that go on to link, log out or delete; the others close it
// themselves.
void playAsGuest(Driver& driver) {
  driver.tap("SignInPopup.Open");
  driver.tap("SignInPopup.OnPlayAsGuestClicked");
  acknowledge(driver, "Welcome, Guest!");
}

/// Plays a little, signs up and saves. Gives what was saved.
core::PlayerInfoSave saveSomeProgress(Driver& driver) {
  playtest::prepareReturningPlayer(driver);
  // The tag must come back as plain characters, which signInAndLoad looks for on the screen.
  driver.settings().set(keys::name, "<color=red>Ada");
  driver.settings().set(keys::gold, 12345.5f);
  driver.settings().set(keys::levelnv, 7);
  driver.settings().set(keys::countStarmap(core::Mode::normal, 3, 2), 1);
  openSettings(driver);
  signUp(driver);
  const core::PlayerInfoSave saved = readProgress(driver.settings());
  // The button first fetches the stored copy and shows both sides; the write waits until Oke is
  // tapped.
  driver.tap("SaveGame.SaveBt");
  EXPECT_TRUE(says(driver, "No data on the server") && driver.shows("12.3K") && driver.shows("Lv 7"));
  driver.tap("SaveGaemUIControl.Oke");
  EXPECT_TRUE(says(driver, "Save data successful."));
  return saved;
}

core::PlayerInfoSave signInAndLoad(Driver& driver) {
  openSettings(driver);
  signIn(driver);
  driver.tap("SaveGame.LoadBt");
  EXPECT_TRUE(says(driver, "<color=red>Ada"));
  driver.tap("SaveGaemUIControl.Oke");
  // Loading ends in a return to the title, and the settings are read only then.
  driver.waitForScene(core::scenes::title);
  return readProgress(driver.settings());
}

/// What a hotel's network answers in the service's place.
const server::Response innPage{200, "<html>Welcome to the inn's network</html>"};

/// A real service that can be made to misbehave.
struct FickleServer {
  enum class Mood { sound, hanging, scripted };

  // Lets go of requests still held in answer, which use the members that are about to be
  // destroyed.
  ~FickleServer() { become(Mood::sound); }
  void become(Mood next) {
    mood = next;
    mood.notify_all();
  }
  /// Answers every request with this.
  void answerWith(server::Response response) {
    {
      // Locked because the server reads the reply while the test runs on. It is stored before the
      // mood changes, so a switch to scripted does not give out an earlier reply.
      const std::scoped_lock lock(mutex);
      scripted = std::move(response);
    }
    become(Mood::scripted);
  }
  /// Answers every request with this as the stored copy.
  void corrupt(std::string dat) { answerWith({200, server::encode({{"dat", std::move(dat)}})}); }
  server::Response answer(const server::Request& request) {
    mood.wait(Mood::hanging);
    if (mood == Mood::scripted) {
      const std::scoped_lock lock(mutex);
      return scripted;
    }
    return service.handle(request);
  }
  /// Deletes the account as another device would, signed in with its email.
  void deleteElsewhere(std::string_view email, std::string_view password) {
    const auto time = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Asks the service directly, past both HTTP and the mood, so it works whatever the game's own
    // requests meet.
    const server::Response session = service.handle(
        {"POST", std::string(server::paths::session), "",
         server::encode({{"email", std::string(email)}, {"password", std::string(password)}}), time});
    // An undecodable body becomes an empty set, so the check of the token fails and shows the
    // body. The token points into fields, which has to stay alive until its last use.
    const server::Fields fields = server::decode(session.body).value_or(server::Fields{});
    const auto* token = server::field<std::string>(fields, "token");
    ASSERT_TRUE(token) << session.body;
    ASSERT_EQ(service.handle({"DELETE", std::string(server::paths::account), *token, "", time}).status, 200);
  }

  // The order matters: the service needs the folder, and http, which calls back into the members
  // above it, comes last so that it is built last and destroyed first.
  support::TemporaryFolder folder;
  server::Service service{folder / "service.db"};
  std::atomic<Mood> mood = Mood::sound;
  std::mutex mutex;
  server::Response scripted;
  // Optional, so that a test can shut the server down by resetting it.
  std::optional<server::HttpServer> http{std::in_place, server::HttpServer::Options{},
                                         std::bind_front(&FickleServer::answer, this)};
};

/// A guest in the settings panel, on a server that is about to misbehave.
class BadServer : public testing::Test {
 protected:
  using enum FickleServer::Mood;

  void SetUp() override {
    openSettings(driver);
    playAsGuest(driver);
    driver.tap("SignInPopup.Close");
    // Taken after signing in, so whatever that writes is not mistaken for a change later.
    before = readProgress(driver.settings());
  }
  // Covers each test of this fixture, so none has to check for itself that a failed transfer left
  // the progress alone.
  void TearDown() override {
    EXPECT_EQ(readProgress(driver.settings()), before);
    EXPECT_EQ(driver.errors(), 0);
  }
  bool overlayGoes() {
    return driver.waitUntil([&] { return !driver.shows("Please wait"); }, 11);
  }
  // Waits a notice out, so the next search for the same words cannot find the old one.
  bool noticeGoes(std::string_view words) {
    return driver.waitUntil([&] { return !driver.shows(words); });
  }

  static constexpr std::string_view sentNoCopy = "The server did not send the saved copy.";
  static constexpr std::string_view tookNoCopy = "The server did not take the copy.";
  static constexpr std::string_view unchanged = "The progress on this device is unchanged.";

  FickleServer server;
  Driver driver{{.configuration = {.server = server.http->address()}}};
  core::PlayerInfoSave before;
};

TEST(CloudSave, ProgressMovesBetweenTwoDevicesThroughTheRealServer) {
  const support::TemporaryFolder folder;
  const support::ServerProcess server({"--db", folder / "db"});
  const Driver::Options options{.configuration = {.server = server.address()}};
  std::optional<Driver> device(std::in_place, options);
  const core::PlayerInfoSave saved = saveSomeProgress(*device);
  // Ends the first device before making the second, so the progress has to come from the server.
  device.emplace(options);
  EXPECT_EQ(signInAndLoad(*device), saved);
  playtest::enterMenu(*device);
  EXPECT_TRUE(device->shows("12.3K"));
  EXPECT_EQ(device->errors(), 0);
}

TEST(CloudSave, ProgressOutlastsASignOutOnTheEmbeddedService) {
  Driver driver;
  const core::PlayerInfoSave saved = saveSomeProgress(driver);
  // The session outlasts a restart, so the popup knows the user without a new sign-in.
  driver.restart();
  openSettings(driver);
  driver.tap("SignInPopup.Open");
  EXPECT_TRUE(says(driver, "User is already logged in: ada@example.org"));
  EXPECT_FALSE(driver.shows("Link to Email"));
  driver.tap("SignInPopup.LogoutUser");
  driver.tap("ConfirmPopup.No");
  EXPECT_EQ(driver.settings().get(keys::levelnv), 7);
  driver.tap("SignInPopup.LogoutUser");
  driver.tap("ConfirmPopup.OK");
  driver.waitForScene(core::scenes::title);
  // Captured once the title is up. The menu is still there while signing out empties the settings,
  // and must not write its stamina back.
  const platform::SettingValues afterSignOut = driver.settings().values();
  EXPECT_EQ(driver.settings().get(keys::levelnv), 1);
  EXPECT_FALSE(afterSignOut.contains("stamina")) << "the menu wrote to the emptied store";

  driver.settings().set(keys::tur, 2);
  driver.settings().set(keys::ftur, 7);
  // The emptied device is given a random name here, which the load has to replace with the saved
  // one.
  driver.tap("NameKQRMControl.RandomName");
  driver.tap("NameKQRMControl.Oke");
  EXPECT_EQ(signInAndLoad(driver), saved);
  EXPECT_EQ(driver.errors(), 0);
}

TEST(CloudSave, ACopyFromBeforeACalendarWasKeptStillLoads) {
  FickleServer server;
  Driver driver{{.configuration = {.server = server.http->address()}}};
  openSettings(driver);
  playAsGuest(driver);
  driver.tap("SignInPopup.Close");
  driver.settings().set(keys::getdaily, 12);
  driver.settings().set(keys::count7day, 4);
  // A current copy with the two calendar keys removed. The device holds 12 and 4, and both must
  // become 0 instead of staying as they were.
  auto older = nlohmann::json::parse(core::progressToJson({.levelnv = 87, .name = "Ada", .gold = 9}));
  older.erase("getdaily");
  older.erase("count7day");
  server.corrupt(older.dump());
  driver.tap("SaveGame.LoadBt");
  ASSERT_TRUE(says(driver, "Lv 87"));
  EXPECT_FALSE(driver.shows("can't be read"));
  driver.tap("SaveGaemUIControl.Oke");
  driver.waitForScene(core::scenes::title);
  EXPECT_EQ(driver.settings().get(keys::levelnv), 87);
  EXPECT_EQ(driver.settings().get(keys::name), "Ada");
  EXPECT_EQ(driver.settings().get(keys::getdaily), 0) << "the calendar starts afresh";
  EXPECT_EQ(driver.settings().get(keys::count7day), 0);
  EXPECT_EQ(driver.errors(), 0);
}

TEST(CloudSave, NeedsAnAccountAndACopy) {
  Driver driver;
  openSettings(driver);
  driver.tap("SaveGame.SaveBt");
  EXPECT_TRUE(says(driver, "Login with account to save and download data."));
  playAsGuest(driver);
  driver.tap("SignInPopup.Close");
  driver.tap("SaveGame.LoadBt");
  driver.tap("SaveGaemUIControl.Oke");
  EXPECT_TRUE(says(driver, "No data, can't load data"));
  // The standard MD5 digest of abc, in lowercase hex.
  EXPECT_EQ(core::SaveGame::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Account, AGuestLinksAnEmailAndThenDeletesEverything) {
  Driver driver;
  openSettings(driver);
  driver.settings().set(keys::levelnv, 7);
  playAsGuest(driver);
  driver.tap("SignInPopup.ClickLinkToEmail");
  driver.tap("LinkToEmail.TogglePasswordVisibility");
  submit(driver, {email, "short"});
  EXPECT_TRUE(driver.shows("short"));
  acknowledge(driver, "Password must be at least 6 characters!");
  driver.tap("LinkToEmail.Close");
  driver.tap("SignInPopup.ClickLinkToEmail");
  EXPECT_FALSE(driver.shows("short")) << "the password is hidden again";
  // The form kept its texts when it was closed: nothing is added to the email, and er turns the 5
  // characters of short into shorter, which at 7 passes the limit of 6.
  submit(driver, {"", "er"});
  acknowledge(driver, "Your account has been linked. Email: ada@example.org");
  EXPECT_EQ(driver.settings().get(keys::Provider), 1);

  // Without a network the account cannot be deleted, so the device must not be emptied either. The
  // same taps succeed once it is back.
  driver.network.up = false;
  driver.tap("SignInPopup.OnDeleteAccountButtonClicked");
  driver.tap("ConfirmPopup.OK");
  acknowledge(driver, "Failed to delete account.");
  EXPECT_EQ(driver.settings().get(keys::levelnv), 7);
  driver.network.up = true;
  driver.tap("SignInPopup.OnDeleteAccountButtonClicked");
  driver.tap("ConfirmPopup.OK");
  acknowledge(driver, "The account has been deleted successfully.");
  driver.waitForScene(core::scenes::title);
  EXPECT_EQ(driver.settings().get(keys::levelnv), 1);
  EXPECT_FALSE(driver.game().online().accounts.currentUser());
  EXPECT_EQ(driver.errors(), 0);
}

TEST(Account, AGuestIsWarnedThatLoggingOutLosesTheProgressAndMayLinkFirst) {
  Driver driver;
  openSettings(driver);
  driver.settings().set(keys::levelnv, 7);
  playAsGuest(driver);
  driver.tap("SignInPopup.LogoutUser");
  EXPECT_TRUE(says(driver, "gone from the device, and a guest account can't be signed back into"));
  driver.tap("ConfirmPopup.No");
  EXPECT_EQ(driver.settings().get(keys::levelnv), 7);

  driver.tap("SignInPopup.LogoutUser");
  // The third button is offered to a guest and leads to the link form.
  driver.tap("ConfirmPopup.Other");
  submit(driver, {email, password});
  acknowledge(driver, "Your account has been linked. Email: ada@example.org");
  driver.tap("SignInPopup.LogoutUser");
  EXPECT_TRUE(says(driver, "you will need to log in again to access your account."));
  EXPECT_FALSE(driver.findControl("ConfirmPopup.Other")) << "an email user's question is as it was";
  driver.tap("ConfirmPopup.No");
  EXPECT_TRUE(driver.game().online().accounts.currentUser());
}

TEST(Account, AGuestWhoLogsOutAnywayStartsAfresh) {
  Driver driver;
  openSettings(driver);
  driver.settings().set(keys::levelnv, 7);
  playAsGuest(driver);
  driver.tap("SignInPopup.LogoutUser");
  driver.tap("ConfirmPopup.OK");
  driver.waitForScene(core::scenes::title);
  EXPECT_EQ(driver.settings().get(keys::levelnv), 1);
  EXPECT_FALSE(driver.game().online().accounts.currentUser());
  EXPECT_EQ(driver.errors(), 0);
}

TEST(Account, DeletingWithNobodySignedInFailsAndKeepsTheDevice) {
  Driver driver;
  openSettings(driver);
  driver.settings().set(keys::levelnv, 7);
  playAsGuest(driver);
  driver.tap("SignInPopup.OnDeleteAccountButtonClicked");
  // Signs out behind the open question, so OK finds no user to delete.
  driver.game().online().accounts.signOut();
  driver.tap("ConfirmPopup.OK");
  acknowledge(driver, "Failed to delete account.");
  EXPECT_EQ(driver.settings().get(keys::levelnv), 7);
}

TEST_F(BadServer, AFailedWriteIsNeverCalledASuccess) {
  driver.tap("SaveGame.SaveBt");
  ASSERT_TRUE(says(driver, "orverwrite"));
  // The dialog opened on a sound server, and the write now meets a web page with status 200.
  // Success has to be read from the reply's content, not from its status.
  server.answerWith(innPage);
  driver.tap("SaveGaemUIControl.Oke");
  EXPECT_TRUE(says(driver, tookNoCopy));
  EXPECT_FALSE(driver.shows("Please wait"));
  EXPECT_FALSE(driver.shows("Save data successful."));
  ASSERT_TRUE(noticeGoes(tookNoCopy));

  // Sound again so that the dialog opens; then the server goes away before the write.
  server.become(sound);
  driver.tap("SaveGame.SaveBt");
  ASSERT_TRUE(says(driver, "orverwrite"));
  server.http.reset();
  driver.tap("SaveGaemUIControl.Oke");
  EXPECT_TRUE(says(driver, "Internet is not available."));
  EXPECT_FALSE(driver.shows("Please wait"));
}

TEST_F(BadServer, NonsenseOpensNoDialog) {
  server.answerWith(innPage);
  driver.tap("SaveGame.LoadBt");
  EXPECT_TRUE(says(driver, sentNoCopy));
  EXPECT_FALSE(driver.shows("Please wait"));
  EXPECT_FALSE(driver.shows("Do you want to load"));
}

TEST_F(BadServer, EveryRefusalSaysThatTheCopyDidNotMove) {
  // Each reply is met twice: first by the read that both buttons begin with, then by the write,
  // which needs a sound read to get its dialog open. The last one has status 200 and the right
  // field, but a number where text belongs.
  for (const server::Response& answer :
       {server::refusal(server::ErrorCode::internal), server::refusal(server::ErrorCode::tooManyRequests),
        server::Response{500, "Internal Server Error"}, server::Response{502, "<html>Bad Gateway</html>"},
        server::Response{200, R"({"dat":5})"}}) {
    const std::string what = std::to_string(answer.status) + " " + answer.body;
    server.answerWith(answer);
    for (const char* button : {"SaveGame.SaveBt", "SaveGame.LoadBt"}) {
      driver.tap(button);
      EXPECT_TRUE(says(driver, sentNoCopy) && driver.shows(unchanged)) << button << " on " << what;
      EXPECT_FALSE(driver.shows("Please wait")) << what;
      EXPECT_FALSE(driver.findControl("SaveGaemUIControl.cancle")) << "no dialog opens on " << what;
      ASSERT_TRUE(noticeGoes(sentNoCopy));
    }

    server.become(sound);
    driver.tap("SaveGame.SaveBt");
    ASSERT_TRUE(says(driver, "orverwrite"));
    server.answerWith(answer);
    driver.tap("SaveGaemUIControl.Oke");
    EXPECT_TRUE(says(driver, tookNoCopy) && driver.shows(unchanged)) << what;
    EXPECT_FALSE(driver.shows("Please wait")) << what;
    EXPECT_FALSE(driver.shows("Save data successful.")) << what;
    ASSERT_TRUE(noticeGoes(tookNoCopy));
  }
}

TEST_F(BadServer, ACopyThatWouldBlankTheProgressIsNamedUnreadableAndNeverLoaded) {
  // Complete but for the name, which a copy cannot do without, unlike the calendar fields. Its
  // level of 87 must not be shown either.
  auto nameless = nlohmann::json::parse(core::progressToJson({.levelnv = 87, .gold = 9}));
  nameless.erase("name");
  for (const std::string& copy : {std::string("{}"), std::string(R"({"levelnv":99,"starhard":[1]})"),
                                  std::string("levelnv=99"), nameless.dump()}) {
    server.corrupt(copy);
    // Save comes first and its dialog is cancelled; the one from load stays open for the checks
    // after the loop.
    for (const char* button : {"SaveGame.SaveBt", "SaveGame.LoadBt"}) {
      driver.tap(button);
      ASSERT_TRUE(says(driver, "can't be read")) << copy;
      EXPECT_FALSE(driver.shows("No data on the server")) << copy;
      EXPECT_FALSE(driver.shows("Lv 87")) << copy;
      if (std::string_view(button) == "SaveGame.SaveBt") {
        EXPECT_TRUE(driver.shows("orverwrite")) << "a save asks as it does over any copy";
        driver.tap("SaveGaemUIControl.cancle");
      }
    }
    EXPECT_TRUE(driver.shows("There is nothing on the server that can be loaded.")) << copy;
    EXPECT_FALSE(driver.shows("Do you want to load")) << copy;
    EXPECT_FALSE(driver.findControl("SaveGaemUIControl.Oke")) << "a load over it is not offered: " << copy;
    EXPECT_TRUE(driver.shows("Close"));
    driver.tap("SaveGaemUIControl.cancle");
    EXPECT_FALSE(driver.findControl("SaveGaemUIControl.cancle"));
  }
}

TEST_F(BadServer, AReadThatFailsSaysWhy) {
  driver.network.up = false;
  for (const char* button : {"SaveGame.SaveBt", "SaveGame.LoadBt"}) {
    driver.tap(button);
    EXPECT_TRUE(says(driver, "Internet is not available.")) << button;
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.shows("Internet is not available."); }));
  }
  driver.network.up = true;

  driver.tap("SignInPopup.Open");
  driver.tap("SignInPopup.ClickLinkToEmail");
  // deleteElsewhere signs in with an email, so the guest needs one first.
  submit(driver, {email, password});
  acknowledge(driver, "Your account has been linked.");
  driver.tap("SignInPopup.Close");
  server.deleteElsewhere(email, password);
  // The session on the device is void by now. This request finds that out, and the game drops the
  // user and asks for a login.
  driver.tap("SaveGame.LoadBt");
  EXPECT_TRUE(says(driver, "Login with account to save and download data."));
  EXPECT_FALSE(driver.game().online().accounts.currentUser());
}

TEST_F(BadServer, AHangEndsAfterTenSecondsOfFrames) {
  server.become(hanging);
  const auto start = std::chrono::steady_clock::now();
  driver.tap("SaveGame.LoadBt");
  driver.wait(0.5f);
  EXPECT_TRUE(driver.shows("Please wait")) << "frames go on while the request is out";
  EXPECT_TRUE(overlayGoes());
  // Measured on the real clock, 9.5 to 12.5 seconds are accepted, so the wait may end neither at
  // once nor much too late.
  EXPECT_NEAR(platform::Seconds{std::chrono::steady_clock::now() - start}.count(), 11, 1.5);
}

TEST_F(BadServer, LeavingOrQuittingWithARequestInFlightIsHarmless) {
  server.become(hanging);
  driver.tap("SaveGame.LoadBt");
  core::LoadingControl::Instance->goTo(core::scenes::menu);
  driver.waitForScene(core::scenes::menu);
  // The held request is answered after its panel has gone. Three seconds give the reply time to
  // arrive, and it must open nothing.
  server.become(sound);
  driver.wait(3);
  EXPECT_FALSE(driver.shows("Do you want to load"));

  server.become(hanging);
  driver.tap("MenuControl.settingBt");
  driver.tap("SaveGame.LoadBt");
  // Goes down with a request still out; the game then has to reach the menu again, with TearDown
  // checking progress and errors.
  driver.restart();
  server.become(sound);
  playtest::enterMenu(driver);
}

}  // namespace
