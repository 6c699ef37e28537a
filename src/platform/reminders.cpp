#include "platform/reminders.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stop_token>
#include <string_view>
#include <thread>

#include "engine/base/log.hpp"
#include "platform/desktop/launch.hpp"
#include "platform/storage/files.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::vector<Reminder> readReminders(const std::filesystem::path& file) try {
  std::vector<Reminder> reminders;
  for (const Json& entry : Json::parse(readFile(file).value_or("[]"))) {
    const TimePoint due{TimePoint::duration{entry.at("due").get<TimePoint::rep>()}};
    reminders.push_back({entry.at("id"), due, entry.at("title"), entry.at("message")});
  }
  std::ranges::stable_sort(reminders, {}, &Reminder::due);
  return reminders;
} catch (const Json::exception& failure) {
  engine::log::warning("The reminders in {} are lost: {}", file.string(), failure.what());
  return {};
}

void writeReminders(const std::filesystem::path& file, const std::vector<Reminder>& reminders) {
  Json entries = Json::array();
  for (const auto& [id, due, title, message] : reminders) {
    entries.push_back(
        {{"id", id}, {"due", due.time_since_epoch().count()}, {"title", title}, {"message", message}});
  }
  replaceFile(file, entries.dump());
}

/// The desktop notification, as one command with each text a single argument of its own.
std::vector<std::string> notification(const std::filesystem::path& icon, const std::string& title,
                                      const std::string& message) {
  return {"notify-send",
          "--app-name=Ashen Vigil",
          "--icon=" + icon.string(),
          "--hint=string:sound-name:message-new-instant",
          "--",
          title,
          message};
}

// The states of a manager that runs units. With none, systemctl says "offline" or names the failure; one that
// is "stopping" is on its way out with its timers.
constexpr std::array<std::string_view, 5> workingStates{"initializing", "starting", "running", "degraded",
                                                        "maintenance"};
// A manager answers at once; a stuck bus must not keep the game from showing the reminders itself for long.
constexpr std::chrono::milliseconds answerLimit{2000};
constexpr std::chrono::milliseconds commandLimit{10'000};
// All that still waits when the game closes, together: a working manager takes some milliseconds a command.
constexpr std::chrono::milliseconds drainLimit{1000};

/// Our timers' names: this prefix and the reminder's number, which makes a valid unit name for any int.
std::string unitName(int id) { return fmt::format("ashen-vigil-reminder-{}", id); }
constexpr std::string_view everyTimer = "ashen-vigil-reminder-*.timer";

/// The whole second at or after `due`, as a calendar time of the manager's, in UTC.
std::string calendarTime(TimePoint due) {
  const auto second = std::chrono::ceil<std::chrono::seconds>(due);
  const auto day = std::chrono::floor<std::chrono::days>(second);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{second - day};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::vector<std::string> stopping(std::string unit) {
  return {"systemctl", "--user", "stop", std::move(unit)};
}

}  // namespace

void DesktopNotifier::show(const Reminder& reminder) {
  launch(notification(icon_, reminder.title, reminder.message));
}

/// Asks whether the manager is there, then runs its commands one after another, in the order that they came.
class UserTimers::Worker {
 public:
  struct Command {
    std::vector<std::string> words;
    bool mayFindNone;  ///< A stop of a timer that may have gone off already.
  };

  Worker() : thread_([this](const std::stop_token& stop) { work(stop); }) {}
  Worker(const Worker&) = delete;
  ~Worker() {
    {
      std::unique_lock lock(mutex_);
      closing_ = true;
      changed_.notify_all();
      changed_.wait_for(lock, drainLimit, [this] { return done_; });
    }
    // Ends the command that runs, and drops the rest.
    thread_.request_stop();
    thread_.join();
  }

  Presence presence() const { return presence_; }

  void add(Command command) {
    {
      const std::scoped_lock lock(mutex_);
      if (presence_ == Presence::absent) return;
      commands_.push_back(std::move(command));
    }
    changed_.notify_all();
  }

 private:
  void work(const std::stop_token& stop) {
    presence_ = ask(stop);
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return closing_ || !commands_.empty(); });
      if (presence_ == Presence::absent) commands_.clear();
      if (stop.stop_requested() && !commands_.empty()) {
        engine::log::warning("{} commands for the reminders' timers are dropped: the manager does not answer",
                             commands_.size());
        commands_.clear();
      }
      if (commands_.empty()) {
        if (closing_) break;
        continue;
      }
      Command command = std::move(commands_.front());
      commands_.pop_front();
      lock.unlock();
      perform(std::move(command), stop);
      lock.lock();
    }
    done_ = true;
    changed_.notify_all();
  }

  static Presence ask(const std::stop_token& stop) {
    const std::optional<Finished> answer =
        run({"systemctl", "--user", "is-system-running"}, answerLimit, stop);
    const std::string_view said =
        answer ? std::string_view(answer->output).substr(0, answer->output.find('\n')) : "";
    if (std::ranges::find(workingStates, said) != workingStates.end()) return Presence::present;
    engine::log::debug("There is no user service manager: reminders show only while the game runs");
    return Presence::absent;
  }

  static void perform(Command command, const std::stop_token& stop) {
    const std::string program = command.words.front();
    const std::optional<Finished> finished = run(std::move(command.words), commandLimit, stop);
    if (!finished) {
      engine::log::warning("A reminder's timer is lost: {} did not run", program);
    } else if (finished->status != 0 && !command.mayFindNone) {
      const std::string_view said = finished->output;
      engine::log::warning("A reminder's timer is lost: {}", said.substr(0, said.find_last_not_of('\n') + 1));
    }
  }

  std::atomic<Presence> presence_ = Presence::unknown;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Command> commands_;
  bool closing_ = false;
  bool done_ = false;
  std::jthread thread_;  // Last, so that it starts when the rest is ready.
};

UserTimers::UserTimers(std::filesystem::path icon)
    : icon_(std::move(icon)), worker_(std::make_unique<Worker>()) {}

UserTimers::~UserTimers() = default;

DeviceReminders::Presence UserTimers::presence() const { return worker_->presence(); }

void UserTimers::schedule(int id, TimePoint due, const std::string& title, const std::string& message) {
  const std::string unit = unitName(id);
  worker_->add({stopping(unit + ".timer"), true});
  std::vector<std::string> words{"systemd-run", "--user", "--quiet", "--unit=" + unit,
                                 "--description=Ashen Vigil reminder",
                                 // The wall clock runs on while the machine sleeps, and a time that passed
                                 // meanwhile goes off when it wakes; a delay would wait out the sleep again.
                                 // Persistent= would not serve: a timer made here does not outlive the
                                 // manager, so there is no time when it was not running to make up for.
                                 "--on-calendar=" + calendarTime(due),
                                 // Gone once it has gone off, or failed, so that the number is free again.
                                 "--timer-property=RemainAfterElapse=no", "--collect", "--"};
  std::ranges::move(notification(icon_, title, message), std::back_inserter(words));
  worker_->add({std::move(words), false});
}

void UserTimers::cancel(int id) { worker_->add({stopping(unitName(id) + ".timer"), true}); }

void UserTimers::cancelAll() { worker_->add({stopping(std::string(everyTimer)), false}); }

Reminders::Reminders(const Clock& clock, Notifier& notifier, std::filesystem::path file,
                     DeviceReminders* device)
    : clock_(clock),
      notifier_(notifier),
      device_(device),
      file_(std::move(file)),
      pending_(keeping() ? readReminders(file_) : std::vector<Reminder>{}),
      stored_(pending_) {
  std::erase_if(pending_, [now = clock.now()](const Reminder& reminder) { return reminder.due <= now; });
}

bool Reminders::keeping() const {
  return !device_ || device_->presence() != DeviceReminders::Presence::present;
}

void Reminders::schedule(int id, Seconds delay, std::string title, std::string message) {
  const TimePoint due = clock_.now() + std::chrono::round<TimePoint::duration>(delay);
  if (device_) device_->schedule(id, due, title, message);
  if (!keeping()) return;
  std::erase_if(pending_, [id](const Reminder& reminder) { return reminder.id == id; });
  const auto place = std::ranges::upper_bound(pending_, due, {}, &Reminder::due);
  pending_.insert(place, {id, due, std::move(title), std::move(message)});
}

void Reminders::cancel(int id) {
  if (device_) device_->cancel(id);
  std::erase_if(pending_, [id](const Reminder& reminder) { return reminder.id == id; });
}

void Reminders::cancelAll() {
  if (device_) device_->cancelAll();
  pending_.clear();
}

void Reminders::poll() {
  if (device_) {
    switch (device_->presence()) {
      case DeviceReminders::Presence::present:
        pending_.clear();
        return;
      case DeviceReminders::Presence::unknown:
        return;
      case DeviceReminders::Presence::absent:
        break;
    }
  }
  while (!pending_.empty() && pending_.front().due <= clock_.now()) {
    notifier_.show(pending_.front());
    pending_.erase(pending_.begin());
  }
  if (file_.empty() || pending_ == stored_) return;
  stored_ = pending_;
  writeReminders(file_, stored_);
}

}  // namespace platform
