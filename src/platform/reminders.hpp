#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.hpp"

namespace platform {

/// A notification that waits for its time.
struct Reminder {
  int id;
  TimePoint due;
  std::string title, message;

  bool operator==(const Reminder&) const = default;
};

/// Shows notifications to the player.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual void show(const Reminder& reminder) = 0;
};

/// Shows them on the desktop.
class DesktopNotifier final : public Notifier {
 public:
  explicit DesktopNotifier(std::filesystem::path icon = {}) : icon_(std::move(icon)) {}
  void show(const Reminder& reminder) override;

 private:
  std::filesystem::path icon_;
};

/// Notes what would have been shown.
class RecordedNotifier final : public Notifier {
 public:
  void show(const Reminder& reminder) override { shown.push_back(reminder); }

  std::vector<Reminder> shown;
};

/// The local notifications. Those that fall due while the game is closed are dropped: the player is back.
class Reminders {
 public:
  /// Keeps them in `file`, or in memory only when there is none.
  Reminders(const Clock& clock, Notifier& notifier, std::filesystem::path file = {});

  /// Several reminders may share an id.
  void schedule(int id, Seconds delay, std::string title, std::string message);
  void cancel(int id);
  void cancelAll();
  /// The soonest first.
  const std::vector<Reminder>& pending() const { return pending_; }

  /// Hands those that are due to the notifier, and stores what has changed. Called every frame.
  void poll();

 private:
  const Clock& clock_;
  Notifier& notifier_;
  std::filesystem::path file_;
  std::vector<Reminder> pending_, stored_;
};

}  // namespace platform
