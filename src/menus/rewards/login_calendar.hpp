#pragma once

#include "menus/rewards/online_panel.hpp"
#include "menus/rewards/prizes.hpp"

namespace engine {
class Animator;
}

namespace menus {

/// The seven-day login: seven prizes, claimed in order and at most one a day.
class Login7DaysControl final : public OnlinePanel {
 public:
  static void describe(engine::Type<Login7DaysControl>& type);

  void GetDays1() { claim(1); }
  void GetDays2() { claim(2); }
  void GetDays3() { claim(3); }
  void GetDays4() { claim(4); }
  void GetDays5() { claim(5); }
  void GetDays6() { claim(6); }
  void GetDays7() { claim(7); }
  /// Claims whichever day is next.
  void claimNext();
  /// The same twice over, for a video.
  void x2Reward();
  void EndAds();
  void Close() { object().setActive(false); }

  /// Whether a prize could be claimed if the panel were opened now.
  bool prizeWaits() const;

 private:
  void onEnable() override;
  int claimedDays() const;
  bool dayHasTurned() const;
  bool canClaim() const;
  void claim(int day);
  void pay(int times);
  void draw();

  std::array<engine::Ref<engine::Object>, loginDays> objCollect;  ///< The marks of the claimed days.
  engine::Ref<engine::Object> objXoay;                            ///< The highlight of today's card.
  engine::Ref<engine::Animator> claims;  ///< Shows the two buttons as "Open" or "Spent".
};

/// The hub's button of the seven-day login, with a dot while a prize waits.
class LoginButton final : public core::Behaviour {
 public:
  static void describe(engine::Type<LoginButton>& type);

 private:
  void onUpdate() override { dot->setActive(calendar->prizeWaits()); }

  engine::Ref<Login7DaysControl> calendar;
  engine::Ref<engine::Object> dot;
};

}  // namespace menus
