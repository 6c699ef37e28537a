// The reminders that the user's service manager keeps for the game, checked against stand-ins on the PATH.

#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <thread>

#include "platform/reminders.hpp"
#include "support/stand_in_manager.hpp"
#include "support/temporary_folder.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using Presence = DeviceReminders::Presence;
using Hang = support::StandInManager::Hang;

/// What the timers know once the manager has answered, or has been given up on.
Presence settled(const UserTimers& timers) {
  while (timers.presence() == Presence::unknown) std::this_thread::sleep_for(1ms);
  // The loop has no limit of its own: it ends only when UserTimers leaves `unknown`, be it with an
  // answer or by giving up.
  return timers.presence();
}

/// How long it takes.
std::chrono::milliseconds timed(const std::function<void()>& work) {
  // A steady clock, so that a change of the machine's time while the work runs cannot bend the
  // result.
  const auto start = std::chrono::steady_clock::now();
  work();
  // Rounded up, which errs on the strict side: 199.2 ms counts as 200 and fails a bound of less
  // than 200.
  return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

TEST(UserTimers, AreUsedOnlyWhereTheManagerAnswersWithAWorkingState) {
  // What the manager prints, and what is to be made of it. A manager that is degraded or still
  // starting can be used; an error text or an empty answer counts as none at all.
  const std::pair<const char*, Presence> answers[]{
      {"running", Presence::present},  {"degraded", Presence::present},
      {"starting", Presence::present}, {"offline", Presence::absent},
      {"unknown", Presence::absent},   {"Failed to connect to bus: No medium found", Presence::absent},
      {"", Presence::absent},
  };
  for (const auto& [state, presence] : answers) {
    // Built before the timers and outliving them, so that it is in place for as long as they ask.
    const support::StandInManager manager(state);
    EXPECT_EQ(settled(UserTimers()), presence) << state;
  }
  // With an empty folder as the whole PATH, no program can be found by its name.
  const support::TemporaryFolder nothing;
  // Copied into a string because setenv may invalidate what getenv points to. The tests after this
  // one in the same process need the old value back.
  const std::string path = std::getenv("PATH");
  setenv("PATH", nothing.path().c_str(), 1);
  EXPECT_EQ(settled(UserTimers()), Presence::absent) << "without systemctl";
  setenv("PATH", path.c_str(), 1);
}

// Every call of inARun builds new timers and reminders over the same manager, folder, clock and
// notifier, so two calls act as two runs of the game: what the second finds of the first can only
// have come through those four.
struct HeldByTheManager : testing::Test {
  /// Does this with the reminders of a run that hands them to the manager, and waits for it to be done.
  void inARun(const std::function<void(Reminders&)>& work) {
    // Declared before the reminders, which keep a pointer to them, and so destroyed after them.
    UserTimers timers;
    Reminders reminders(clock, notifier, folder / "reminders.json", &timers);
    work(reminders);
    // The answer comes in its own time. Waiting here means that the poll below already finds it,
    // instead of a presence that is still unknown.
    settled(timers);
    reminders.poll();
  }

  /// The three to come back, as the title scene schedules them.
  static void comeBack(Reminders& reminders) {
    reminders.cancelAll();
    // Only the first element names its type; the braces after it are turned into the same pair.
    for (const auto& [id, hours] : {std::pair{1, 8h}, {2, 24h}, {3, 48h}})
      reminders.schedule(id, hours, "Fight now!", "Stamina is fully filled");
  }

  // What the manager is to hold for one reminder: its time, then the command to run at that time,
  // argument by argument. The two texts stand after `--`, so one that begins with dashes is not
  // read as an option.
  static std::vector<std::string> shown(const std::string& when, const std::string& title,
                                        const std::string& message) {
    return {when,
            "notify-send",
            "--app-name=Ashen Vigil",
            "--icon=",
            "--hint=string:sound-name:message-new-instant",
            "--",
            title,
            message};
  }

  const support::StandInManager manager;
  const support::TemporaryFolder folder;
  VirtualClock clock{TimePoint{500'000h}};  // 2027-01-15 08:00:00 UTC
  RecordedNotifier notifier;
};

TEST_F(HeldByTheManager, OneTimerANumberOnTheWallClockOutlivesTheRunAndTheGameShowsNone) {
  // The first run is at 08:00 and the second at 08:10. The times below all count from 08:10, so
  // the second run must have replaced the timers of the first: number 1 is due at 16:10, not at
  // 16:00.
  inARun(comeBack);
  clock.advance(10min);
  inARun([](Reminders& reminders) {
    comeBack(reminders);
    reminders.schedule(0, 15min, "Reward box is ready to open!", "Come get it!");
    // The same number again replaces the timer: 08:10 and 30 minutes give 08:40, and nothing is
    // left of 08:25.
    reminders.schedule(0, 30min, "Reward box is ready to open!", "Come get it!");
  });
  // Times of the calendar, which the machine's sleep does not put off.
  EXPECT_THAT(
      manager.pending(),
      ElementsAre(Pair("ashen-vigil-reminder-0.timer",
                       shown("2027-01-15 08:40:00 UTC", "Reward box is ready to open!", "Come get it!")),
                  Pair("ashen-vigil-reminder-1.timer",
                       shown("2027-01-15 16:10:00 UTC", "Fight now!", "Stamina is fully filled")),
                  Pair("ashen-vigil-reminder-2.timer",
                       shown("2027-01-16 08:10:00 UTC", "Fight now!", "Stamina is fully filled")),
                  Pair("ashen-vigil-reminder-3.timer",
                       shown("2027-01-17 08:10:00 UTC", "Fight now!", "Stamina is fully filled"))));

  inARun([this](Reminders& reminders) {
    reminders.cancel(2);
    clock.advance(49h);
    reminders.poll();
    EXPECT_THAT(reminders.pending(), IsEmpty());
  });
  EXPECT_THAT(notifier.shown, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(folder / "reminders.json"));
  EXPECT_THAT(manager.pending(), ElementsAre(Pair("ashen-vigil-reminder-0.timer", testing::_),
                                             Pair("ashen-vigil-reminder-1.timer", testing::_),
                                             Pair("ashen-vigil-reminder-3.timer", testing::_)));

  // This run has scheduled nothing itself, so cancelAll must also reach the timers that earlier
  // runs left.
  inARun([](Reminders& reminders) { reminders.cancelAll(); });
  EXPECT_THAT(manager.pending(), IsEmpty());
}

TEST_F(HeldByTheManager, TheTextsReachTheNotificationAsTheyAreAndRunNothing) {
  // Quotes, a semicolon, a comment sign, two forms of command substitution and something like an
  // option: each would change or run something if a shell read the texts on the way.
  const std::string title = R"(Don't "stop"; touch owned #)", message = "$(touch owned) `touch owned` --help";
  inARun([&](Reminders& reminders) { reminders.schedule(7, 0.2s, title, message); });
  // Due 0.2 s after 08:00:00 and held for 08:00:01: the time is rounded up to a whole second, so
  // the reminder does not come early.
  EXPECT_THAT(manager.pending(), ElementsAre(Pair("ashen-vigil-reminder-7.timer",
                                                  shown("2027-01-15 08:00:01 UTC", title, message))));
  // A relative path: a `touch` that did run would have left the file in the folder where the tests
  // run.
  EXPECT_FALSE(std::filesystem::exists("owned"));
}

TEST(Reminders, WhereNoManagerTakesThemTheGameKeepsOneOfANumber) {
  const support::StandInManager offline("offline");
  // Two ways to be without a manager, which must end alike: reminders that were given no timers,
  // and reminders whose timers find the manager offline.
  for (const bool askTheManager : {false, true}) {
    const support::TemporaryFolder folder;
    VirtualClock clock{TimePoint{500'000h}};
    RecordedNotifier notifier;
    UserTimers timers;
    Reminders reminders(clock, notifier, folder / "reminders.json", askTheManager ? &timers : nullptr);
    reminders.schedule(0, 15min, "Reward box is ready to open!", "Come get it!");
    reminders.schedule(1, 8h, "Fight now!", "Stamina is fully filled");
    // Number 0 comes again with a later time, and number 1 with the same time but other texts. In
    // both cases the later call wins.
    reminders.schedule(0, 30min, "Reward box is ready to open!", "Come get it!");
    reminders.schedule(1, 8h, "We need your assistance!", "The light has vanished");
    // Where the manager is asked, the reminders were scheduled before its answer was known. They
    // must not be lost when it turns out to be absent.
    settled(timers);
    reminders.poll();
    // One of each number, the earliest first: 30 minutes, then 8 hours.
    EXPECT_THAT(reminders.pending(), ElementsAre(Field(&Reminder::due, clock.now() + 30min),
                                                 Field(&Reminder::title, "We need your assistance!")))
        << askTheManager;
    // Nine hours pass both times at once, and one poll shows both in the order in which they fell
    // due.
    clock.advance(9h);
    reminders.poll();
    EXPECT_THAT(notifier.shown, ElementsAre(Field(&Reminder::id, 0), Field(&Reminder::id, 1)))
        << askTheManager;
  }
}

TEST(UserTimers, AStuckManagerHoldsNeitherTheStartNorTheClose) {
  // The manager either answers the question about its state and then hangs on commands, or hangs
  // on the question too.
  for (const Hang hang : {Hang::commands, Hang::always}) {
    const support::StandInManager manager("running", hang);
    const support::TemporaryFolder folder;
    VirtualClock clock{TimePoint{500'000h}};
    RecordedNotifier notifier;
    // Optionals, so that building and destroying can be timed apart from each other and at chosen
    // moments.
    std::optional<UserTimers> timers;
    std::optional<Reminders> reminders;
    // The title scene's start, and a frame.
    EXPECT_LT(timed([&] {
                timers.emplace();
                reminders.emplace(clock, notifier, folder / "reminders.json", &*timers);
                reminders->cancelAll();
                for (const auto& [id, hours] : {std::pair{1, 8h}, {2, 24h}, {3, 48h}})
                  reminders->schedule(id, hours, "Fight now!", "Stamina is fully filled");
                reminders->poll();
              }),
              200ms);
    // Long enough for the first command, or the question, to hang.
    std::this_thread::sleep_for(100ms);
    const auto closing = timed([&] {
      // The reminders go first because they point to the timers.
      reminders.reset();
      timers.reset();
    });
    EXPECT_LT(closing, 1500ms) << static_cast<int>(hang);
    EXPECT_THAT(manager.pending(), IsEmpty());
    // Without this the loop below could pass by having nothing to look at.
    ASSERT_FALSE(manager.hung().empty());
    // Signal 0 is not delivered; it only asks whether the process exists. One that has ended but
    // was not yet waited for still counts as existing, so the hung processes must be both stopped
    // and reaped.
    for (const pid_t process : manager.hung()) EXPECT_NE(kill(process, 0), 0) << "left hanging: " << process;
  }
}

}  // namespace
}  // namespace platform
