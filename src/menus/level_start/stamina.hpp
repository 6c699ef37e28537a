#pragma once

#include <cstdint>

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace menus {

/// The one owner of stamina: it gives a point a minute, also for the time that the player was away.
class StaminaControl final : public core::Behaviour {
 public:
  static inline engine::Ref<StaminaControl> Instance;

  static constexpr int cap = 150;
  static constexpr int levelCost = 10, floorCost = 20;

  bool CheckStamina(int value) const { return Stamina >= value; }
  /// Mind the flag: with `clamp` a gain may pass the cap, and without it the gain stops there.
  void changeStamina(int value, bool clamp);
  /// Takes the cost of a battle; with too little, offers more and is false.
  bool pay(int cost);
  double secondsToNextPoint() const { return CurrentTime - time().unscaledNow(); }

  int Stamina = 0;  ///< Changed only by `changeStamina`.

 private:
  void onCreate() override;
  void onUpdate() override;
  void onApplicationPause(bool paused) override;
  void catchUp();
  /// Pays a point for each whole minute of `secondsAway`, and starts the part minute that is left.
  void payFor(std::int64_t secondsAway);
  void startMinute(int secondsGone);

  double CurrentTime = 0;          ///< The unscaled time of the next point.
  platform::TimePoint lastPoint_;  ///< The wall time that the points paid reach, as "TimeStamina" holds it.
};

/// The label that counts down to the next point of stamina.
class freePackStamina final : public core::Behaviour {
 public:
  static void describe(engine::Type<freePackStamina>& type);

 private:
  void onEnable() override { onUpdate(); }
  void onUpdate() override;

  engine::Ref<engine::Text> TimeText;
};

}  // namespace menus
