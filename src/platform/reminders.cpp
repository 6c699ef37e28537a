#include "platform/reminders.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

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

}  // namespace

void DesktopNotifier::show(const Reminder& reminder) {
  launch({"notify-send", "--app-name=Ashen Vigil", "--icon=" + icon_.string(),
          "--hint=string:sound-name:message-new-instant", "--", reminder.title, reminder.message});
}

Reminders::Reminders(const Clock& clock, Notifier& notifier, std::filesystem::path file)
    : clock_(clock),
      notifier_(notifier),
      file_(std::move(file)),
      pending_(readReminders(file_)),
      stored_(pending_) {
  std::erase_if(pending_, [now = clock.now()](const Reminder& reminder) { return reminder.due <= now; });
}

void Reminders::schedule(int id, Seconds delay, std::string title, std::string message) {
  const TimePoint due = clock_.now() + std::chrono::round<TimePoint::duration>(delay);
  const auto place = std::ranges::upper_bound(pending_, due, {}, &Reminder::due);
  pending_.insert(place, {id, due, std::move(title), std::move(message)});
}

void Reminders::cancel(int id) {
  std::erase_if(pending_, [id](const Reminder& reminder) { return reminder.id == id; });
}

void Reminders::cancelAll() { pending_.clear(); }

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
