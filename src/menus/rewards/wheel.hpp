#pragma once

#include <span>

#include "menus/rewards/online_panel.hpp"

namespace engine {
class Animator;
class Image;
class Rigidbody;
class Text;
}  // namespace engine

namespace menus {

class SpinControl;

/// Which of these angles, from 0 to below 360, is nearest to the pointer at 0. A tie goes to the smaller one.
std::size_t slotUnderPointer(std::span<const float> angles);

/// One prize of the wheel.
class itemSpin final : public core::Behaviour {
 public:
  static void describe(engine::Type<itemSpin>& type);

  void HitMe();  ///< Pays it.

 private:
  void onStart() override;
  bool isPrize() const;

  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> t;
  engine::Ref<SpinControl> spn;
  int idItem = 0;  ///< 0 gems, 1 stamina, 2 attack, 3 defence, 4 health, 5 auto-play.
  int count = 0;
};

/// The lucky wheel. It is pushed at a random speed, and pays the slot that comes to rest under the pointer.
class SpinControl final : public OnlinePanel {
 public:
  static inline engine::Ref<SpinControl> Instance;
  static void describe(engine::Type<SpinControl>& type);

  /// Opens the panel, and gives the day's free spin.
  void Init();
  /// Does nothing while the wheel turns.
  void close();
  void spin();
  void GetResult();

  void ShowAds();  ///< A spin for a video.
  void endAds();
  void Rewarded5() { receive(5); }
  void Rewarded10() { receive(10); }

  int CountSpin() const;
  void setCountSpin(int spins);

  std::vector<const engine::Sprite*> Itemspr;  ///< By the slots' `idItem`.
  bool isStop = false;                         ///< True while it turns.

 private:
  void onUpdate() override;
  void followWheel();
  void giveFreeSpin();
  void restartCountdown();
  void receive(int spins);
  std::size_t pointedSlot() const;

  engine::Ref<engine::Rigidbody> rb2d;  ///< The wheel.
  std::vector<engine::Ref<itemSpin>> item;
  engine::Ref<engine::Animator> pointer;  ///< Plays "Tick" at every peg.
  engine::Ref<engine::Animator> lights;   ///< Plays "Turning" and "Won".
  engine::Ref<engine::Text> txtSpin;
  engine::Ref<engine::Text> t;            ///< The countdown,
  std::string a = "Next free spin in: ";  ///< after these words.
  double count = 0;                       ///< The seconds to the next free spin,
  platform::TimePoint countedAt;          ///< as of this moment.
  std::size_t lastSlot = 0;
};

/// The hub's button of the wheel, with a dot while the day's free spin waits.
class SpinBt final : public core::Behaviour {
 public:
  static void describe(engine::Type<SpinBt>& type);

  void Clock() { redDot->setActive(false); }  ///< Pressed.

 private:
  void onStart() override;

  engine::Ref<engine::Object> redDot;
};

}  // namespace menus
