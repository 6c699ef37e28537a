#pragma once

#include "engine/base/run_static.hpp"
#include "menus/rewards/online_panel.hpp"

namespace engine {
class Animator;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace menus {

class ItemDailyBonusControl;

/// The calendar of thirty days. It moves on by one on each new day on which the game is opened.
class DailyBonusControl final : public OnlinePanel {
 public:
  static inline engine::Ref<DailyBonusControl> Instance;
  static inline engine::RunStatic<bool> FirstShow;  ///< It has had its chance to open by itself.
  static void describe(engine::Type<DailyBonusControl>& type);

  static constexpr int days = 30;

  /// Opens by itself, once in a run, if today's reward is waiting.
  void checkStart();
  void Active();
  void Close() { object().setActive(false); }
  void Collect();
  void rewarded();  ///< The doubled claim.

  /// For the hub's button: today's reward, or once that is claimed the seconds to the next. It brings the
  /// calendar up to date first.
  std::string GetString();
  static std::string GetString(float value);

 private:
  void onLoad() override;
  void onCreate() override { Instance = this; }
  void advance();
  void draw();
  ItemDailyBonusControl& todaysTile() const;

  engine::Ref<engine::Object> Grid;
  std::vector<engine::Ref<ItemDailyBonusControl>> item;  ///< The tiles of `Grid`, in the order of their days.
  engine::Ref<engine::ScrollView> scr;
  engine::Ref<engine::Object> EfXoay, EfXoay1;  ///< The highlights of an ordinary day and of every fifth.
  engine::Ref<engine::Image> todayPicture;
  engine::Ref<engine::Text> todayTitle, todayLabel;
  engine::Ref<engine::Animator> claims;  ///< Shows the two buttons as "Open" or "Spent".
  int indextime = 1;                     ///< Today's day.
};

/// The hub's button of the daily bonus: today's reward, or a countdown to the next.
class DailyBonusButton final : public core::Behaviour {
 public:
  static inline engine::Ref<DailyBonusButton> Instance;
  static void describe(engine::Type<DailyBonusButton>& type);

  void Check();

 private:
  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::Text> t;
  engine::Ref<engine::Object> dot;
  engine::Ref<DailyBonusControl> dailyControl;
  bool isCount = false;           ///< Counting down,
  double count = 0;               ///< from this many seconds
  platform::TimePoint checkedAt;  ///< at this moment.
};

}  // namespace menus
