#pragma once

#include <filesystem>
#include <memory>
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

/// Something on the device that keeps reminders and shows each at its time, also once the game has closed.
/// A number names one reminder there: scheduling it again replaces the one that waits.
class DeviceReminders {
 public:
  /// Whether it is there to take them; it may take a moment to tell.
  enum class Presence { unknown, present, absent };

  virtual ~DeviceReminders() = default;
  virtual Presence presence() const = 0;
  /// `due` is on the wall clock, so that one whose time passed while the device slept shows when it wakes.
  virtual void schedule(int id, TimePoint due, const std::string& title, const std::string& message) = 0;
  virtual void cancel(int id) = 0;
  /// Those of this game only.
  virtual void cancelAll() = 0;
};

/// The desktop's own deliverer, the user's service manager: each reminder is a timer of its own that runs
/// notify-send at a time of the calendar. The commands run in turn on a thread of their own, the first of
/// them asking whether the manager is there at all, so that neither the start nor any frame waits for it.
class UserTimers final : public DeviceReminders {
 public:
  explicit UserTimers(std::filesystem::path icon = {});
  /// Runs the commands that still wait before it goes, for a reminder scheduled at the last moment counts
  /// too, but gives them all together only a moment: a stuck manager must not hold up the close.
  ~UserTimers() override;

  /// Present once the manager has answered with a working state; absent in a session without one, as in a
  /// container, and then every command is dropped.
  Presence presence() const override;
  void schedule(int id, TimePoint due, const std::string& title, const std::string& message) override;
  void cancel(int id) override;
  void cancelAll() override;

 private:
  class Worker;

  std::filesystem::path icon_;
  std::unique_ptr<Worker> worker_;
};

/// The local notifications. Where the device has its own deliverer they go there and outlive the game.
/// Otherwise the game keeps them and shows them while it runs; those that fall due while it is closed are
/// dropped: the player is back. Until the deliverer has told whether it is there, the game keeps them too,
/// and shows and stores them only once it has been told that it isn't.
class Reminders {
 public:
  /// Keeps them in `file`, or in memory only when there is none; with `device` present, keeps none itself.
  Reminders(const Clock& clock, Notifier& notifier, std::filesystem::path file = {},
            DeviceReminders* device = nullptr);

  /// Replaces the one of that id, if one waits.
  void schedule(int id, Seconds delay, std::string title, std::string message);
  void cancel(int id);
  void cancelAll();
  /// Those that the game keeps, the soonest first.
  const std::vector<Reminder>& pending() const { return pending_; }

  /// Hands those that are due to the notifier, and stores what has changed. Called every frame.
  void poll();

 private:
  /// Whether the game keeps them itself, for want of a device that is known to take them.
  bool keeping() const;

  const Clock& clock_;
  Notifier& notifier_;
  DeviceReminders* device_;
  std::filesystem::path file_;
  std::vector<Reminder> pending_, stored_;
};

}  // namespace platform
