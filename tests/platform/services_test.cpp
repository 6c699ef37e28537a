/*
 * Checks the smaller services around the game, each by itself: reminders kept in a file, links and
 * web addresses, the configuration file, the queue of posted actions and the settings applied from
 * afar. The tests share no state. Files go into a temporary folder, time moves only when a test
 * advances its clock, and what would be shown or opened is recorded and compared instead.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/configuration.hpp"
#include "platform/dispatcher.hpp"
#include "platform/links.hpp"
#include "platform/reminders.hpp"
#include "platform/remote_settings.hpp"
#include "platform/storage/files.hpp"
#include "platform/web_address.hpp"
#include "support/temporary_folder.hpp"

namespace platform {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Reminders, OutlastTheRunAndAreShownOnceIfTheyFallDueInOne) {
  const support::TemporaryFolder folder;
  VirtualClock clock{TimePoint{500'000h}};
  RecordedNotifier notifier;
  {
    Reminders reminders(clock, notifier, folder / "reminders.json");
    // Scheduled out of order, with the hours as the number, so that a number below also tells when
    // it was due.
    for (const int hours : {48, 8, 30, 24}) reminders.schedule(hours, hours * 1h, "Fight now!", "Join now!");
    reminders.cancel(30);
    reminders.poll();
  }
  // No reminders exist while these nine hours pass. Number 8 falls due in between and is dropped
  // unshown when the next run begins.
  clock.advance(9h);
  Reminders reminders(clock, notifier, folder / "reminders.json");
  reminders.poll();
  EXPECT_THAT(reminders.pending(), ElementsAre(Field(&Reminder::id, 24), Field(&Reminder::id, 48)));
  // 9 and 15 hours make 24, so that reminder is due at this very moment, which already counts. The
  // second poll must not show it again.
  clock.advance(15h);
  reminders.poll();
  reminders.poll();
  EXPECT_THAT(notifier.shown, ElementsAre(Reminder{24, clock.now(), "Fight now!", "Join now!"}));

  // Valid JSON with a number of the wrong type: the file reads as no reminders, and nothing is
  // thrown.
  replaceFile(folder / "reminders.json", R"([{"id": "one"}])");
  EXPECT_TRUE(Reminders(clock, notifier, folder / "reminders.json").pending().empty());
}

TEST(Links, OnlyWebAddressesAreOpened) {
  RecordedLinks links;
  // Refused are other schemes, a missing host, spaces and line ends, a user name, a port above
  // 65535, an unclosed bracket, and what a program or shell could take for an option or a command.
  for (const char* address :
       {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "http://a b", "https://a\n",
        "https://me@host/", "http://host:99999", "http://[::1", "http://$(id)"}) {
    EXPECT_FALSE(links.open(address)) << address;
  }
  links.open("https://example.org/store?id=a&b#c");
  EXPECT_THAT(links.opened, ElementsAre("https://example.org/store?id=a&b#c"));
}

TEST(WebAddress, OnlyThisDeviceIsLoopback) {
  for (const char* here :
       {"http://127.0.0.1:8080", "http://127.1.2.3/", "http://localhost", "http://[::1]:80"}) {
    EXPECT_TRUE(WebAddress::parse(here).value().isLoopback()) << here;
  }
  // Names that only begin like a loopback host belong to others, so the whole host must be
  // compared, not its start.
  for (const char* away :
       {"http://127.0.0.1.example.org", "http://localhost.example.org", "http://10.0.0.1"}) {
    EXPECT_FALSE(WebAddress::parse(away).value().isLoopback()) << away;
  }
}

TEST(Configuration, MistakesAreNamedWithTheirLine) {
  const support::TemporaryFolder folder;
  const auto load = [&](std::string_view text) {
    replaceFile(folder / "configuration.yaml", text);
    return Configuration::load(folder / "configuration.yaml");
  };
  EXPECT_EQ(load("server:\nstorePage: https://example.org").storePage, "https://example.org");
  EXPECT_THAT([&] { load("server: ''\nsever: x"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("yaml:2: unknown")));
  EXPECT_THAT([&] { load("socialPage: file:///x"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("yaml:1: social")));
}

TEST(Dispatcher, ActionsRunInOrderAndThoseTheyPostWait) {
  Dispatcher dispatcher;
  std::vector<int> ran;
  std::thread([&] {
    // This action posts another while the queue is being drained. The new one waits for the next
    // drain, so an action that keeps posting cannot hold up a single drain.
    dispatcher.post([&] { dispatcher.post([&] { ran.push_back(3); }); });
    for (const int number : {1, 2}) dispatcher.post([&, number] { ran.push_back(number); });
  }).join();
  dispatcher.drain();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  dispatcher.drain();
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(RemoteSettings, ALateListenerHearsAndADroppedOneDoesNot) {
  RemoteSettings remote;
  std::vector<int> heard;
  const auto listen = [&] { heard.push_back(remote.getInt("versioncode", -1)); };
  auto subscription = remote.subscribe(listen);
  // The listener is called, but text is no int, so it hears the fallback -1. It misses the 7 while
  // unsubscribed, then hears it at once on subscribing again.
  remote.apply({{"versioncode", "seven"}});
  subscription.reset();
  remote.apply({{"versioncode", 7}});
  subscription = remote.subscribe(listen);
  EXPECT_THAT(heard, ElementsAre(-1, 7));
}

}  // namespace platform
