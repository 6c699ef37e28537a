/*
 * Schedules local reminders that call the player back to the game. Each start first cancels
 * earlier reminders, then sets three new ones with wording drawn at random. The notice for a
 * reward box is scheduled separately, on request, under an id of its own.
 */
#include "core/come_back_reminders.hpp"

#include "platform/reminders.hpp"

namespace core {

REGISTER_COMPONENT(NotificationControl);

namespace {

struct Wording {
  const char* title;
  const char* message;
};

constexpr std::array<Wording, 5> wordings{{
    {"DADUDE ZEZEVEDE is waiting for you to clear the dark monsters!", "Join now!"},
    {"We need your assistance!", "The light has vanished"},
    {"Fight now!", "Stamina is fully filled"},
    {"Don't  forget your daily bonus", "Don't  forget your daily bonus"},
    {"Unleash your power and fulfill your duty!", "Unleash your power and fulfill your duty!"},
}};

constexpr int rewardBoxId = 0;

}  // namespace

// Static, with the world passed in, so that callers need no instance of this component.
void NotificationControl::CallNotiOpenBox(const engine::World& world, int min) {
  world.service<platform::Reminders>().schedule(rewardBoxId, std::chrono::minutes{min},
                                                "Reward box is ready to open!", "Come get it!");
}

void NotificationControl::onStart() {
  auto& reminders = service<platform::Reminders>();
  if (settings().has(keys::IdNoti)) {
    // Where ids have been stored, those three are cancelled by number.
    for (const auto& key : {keys::IdNoti, keys::IdNoti1, keys::IdNoti2})
      reminders.cancel(settings().get(key));
  } else {
    reminders.cancelAll();
  }
  // The ids count up from the reward box's, so 8, 24 and 48 hours get 1, 2 and 3, and 0 stays free
  // for the box.
  int id = rewardBoxId;
  for (const int hours : {8, 24, 48}) {
    // Each draw is separate, so two of the reminders may carry the same words.
    const Wording& wording = world().cosmeticRandom().pick(wordings);
    reminders.schedule(++id, std::chrono::hours{hours}, wording.title, wording.message);
  }
}

}  // namespace core
