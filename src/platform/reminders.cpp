#include "platform/reminders.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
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
// A manager answers at once; a stuck bus must not hold the start of the game for long.
constexpr std::chrono::milliseconds answerLimit{2000};
constexpr std::chrono::milliseconds commandLimit{10'000};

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

/// Runs the manager's commands one after another, in the order that they came.
class UserTimers::Worker {
 public:
  struct Command {
    std::vector<std::string> words;
    bool mayFindNone;  ///< A stop of a timer that may have gone off already.
  };

  Worker() : thread_([this] { work(); }) {}
  Worker(const Worker&) = delete;
  ~Worker() {
    {
      const std::scoped_lock lock(mutex_);
      closing_ = true;
    }
    changed_.notify_one();
    thread_.join();
  }

  void add(Command command) {
    {
      const std::scoped_lock lock(mutex_);
      commands_.push_back(std::move(command));
    }
    changed_.notify_one();
  }

 private:
  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return closing_ || !commands_.empty(); });
      if (commands_.empty()) return;
      Command command = std::move(commands_.front());
      commands_.pop_front();
      lock.unlock();
      perform(std::move(command));
      lock.lock();
    }
  }

  static void perform(Command command) {
    const std::string program = command.words.front();
    const std::optional<Finished> finished = run(std::move(command.words), commandLimit);
    if (!finished) {
      engine::log::warning("A reminder's timer is lost: {} did not run", program);
    } else if (finished->status != 0 && !command.mayFindNone) {
      const std::string_view said = finished->output;
      engine::log::warning("A reminder's timer is lost: {}", said.substr(0, said.find_last_not_of('\n') + 1));
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Command> commands_;
  bool closing_ = false;
  std::thread thread_;  // Last, so that it starts when the rest is ready.
};

std::unique_ptr<UserTimers> UserTimers::find(std::filesystem::path icon) {
  const std::optional<Finished> answer = run({"systemctl", "--user", "is-system-running"}, answerLimit);
  const std::string_view said =
      answer ? std::string_view(answer->output).substr(0, answer->output.find('\n')) : "";
  if (std::ranges::find(workingStates, said) == workingStates.end()) {
    engine::log::debug("There is no user service manager: reminders show only while the game runs");
    return nullptr;
  }
  return std::make_unique<UserTimers>(std::move(icon));
}

UserTimers::UserTimers(std::filesystem::path icon)
    : icon_(std::move(icon)), worker_(std::make_unique<Worker>()) {}

UserTimers::~UserTimers() = default;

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
      pending_(device ? std::vector<Reminder>{} : readReminders(file_)),
      stored_(pending_) {
  std::erase_if(pending_, [now = clock.now()](const Reminder& reminder) { return reminder.due <= now; });
}

void Reminders::schedule(int id, Seconds delay, std::string title, std::string message) {
  const TimePoint due = clock_.now() + std::chrono::round<TimePoint::duration>(delay);
  if (device_) return device_->schedule(id, due, title, message);
  std::erase_if(pending_, [id](const Reminder& reminder) { return reminder.id == id; });
  const auto place = std::ranges::upper_bound(pending_, due, {}, &Reminder::due);
  pending_.insert(place, {id, due, std::move(title), std::move(message)});
}

void Reminders::cancel(int id) {
  if (device_) return device_->cancel(id);
  std::erase_if(pending_, [id](const Reminder& reminder) { return reminder.id == id; });
}

void Reminders::cancelAll() {
  if (device_) return device_->cancelAll();
  pending_.clear();
}

void Reminders::poll() {
  while (!pending_.empty() && pending_.front().due <= clock_.now()) {
    notifier_.show(pending_.front());
    pending_.erase(pending_.begin());
  }
  if (file_.empty() || pending_ == stored_) return;
  stored_ = pending_;
  writeReminders(file_, stored_);
}

}  // namespace platform
