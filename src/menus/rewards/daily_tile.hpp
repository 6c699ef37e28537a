#pragma once

#include "core/behaviour.hpp"
#include "menus/rewards/prizes.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menus {

/// One day of the daily bonus.
class ItemDailyBonusControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<ItemDailyBonusControl>& type);

  /// Draws the tile as it looks on the day `TimeCurr`.
  void Init(int TimeCurr);
  void CollectedItem();    ///< Claims it.
  void CollectRewarded();  ///< Claims it twice over, for a video.
  void EndAds();
  static std::string GetString(float value);

  bool claimed() const;
  DailyPrize prize() const { return dailyPrize(TypeItem, count); }
  const engine::Sprite* picture() const { return itemSpr.at(static_cast<std::size_t>(TypeItem)); }

  int TypeItem = 0;   ///< The kind of reward: a row of the table in prizes.cpp.
  int count = 1;      ///< The amount of the kinds that are plain goods.
  int indexTime = 1;  ///< The tile's day.

 private:
  void pay(int times);

  engine::Ref<engine::Text> TimeText, CountItem;
  engine::Ref<engine::Image> ImgItem;
  engine::Ref<engine::Image> khung;         ///< The frame.
  engine::Ref<engine::Object> CollectItem;  ///< The overlay of a day that is over,
  engine::Ref<engine::Image> collectedImg;  ///< and its stamp.
  std::array<const engine::Sprite*, dailyKindCount> itemSpr{};
  std::array<const engine::Sprite*, 4> khungSpr{};
  std::array<const engine::Sprite*, 2> collectedSpr{};  ///< Missed and claimed.
  int today = 0;
};

}  // namespace menus
