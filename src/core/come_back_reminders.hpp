#pragma once

#include "core/behaviour.hpp"

namespace core {

/// Replaces the pending reminders with three to come back, at 8, 24 and 48 hours.
class NotificationControl final : public Behaviour {
 public:
  /// Schedules the notice that a reward box is ready.
  static void CallNotiOpenBox(const engine::World& world, int min);

 private:
  void onStart() override;
};

}  // namespace core
