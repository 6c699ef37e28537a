#pragma once

#include "menus/store/gifts.hpp"

namespace engine {
class Text;
}

namespace menus {

/// A button of the hub that gives something for a video, and then counts down to the next one.
class GiftButton : public core::Behaviour {
 public:
  static void describe(engine::Type<GiftButton>& type);

  /// Shows the amount, or the wait.
  void CallCheck();
  void WatchVideo();

 protected:
  explicit GiftButton(const VideoGift& gift) : gift_(gift) {}
  void reward();

 private:
  virtual std::string offerText() const = 0;
  virtual void pressedTooSoon() = 0;

  // The equipment screen hides the hub, which ends the countdown: so it starts whenever the button shows.
  void onEnable() override { CallCheck(); }
  engine::Routine CountDown();

  const VideoGift& gift_;
  engine::Ref<engine::Text> T;
  engine::Ref<engine::Object> ready_;  ///< Shown while the video may be watched.
  bool canshow = false;                ///< The video may be watched.
};

/// Free gold.
class FreeGiftControl final : public GiftButton {
 public:
  static inline engine::Ref<FreeGiftControl> Instance;
  static void describe(engine::Type<FreeGiftControl>& type) { type.extends<GiftButton>(); }

  FreeGiftControl() : GiftButton(goldGift) {}
  void EndAds() { reward(); }

 private:
  void onCreate() override { Instance = this; }
  std::string offerText() const override;
  void pressedTooSoon() override;
};

/// Free gems.
class FreeGemControl final : public GiftButton {
 public:
  static inline engine::Ref<FreeGemControl> Instance;
  static void describe(engine::Type<FreeGemControl>& type) { type.extends<GiftButton>(); }

  FreeGemControl() : GiftButton(gemGift) {}
  void endShowAds() { reward(); }

 private:
  void onCreate() override { Instance = this; }
  std::string offerText() const override;
  void pressedTooSoon() override;
};

/// The store's cell of free coins, which need no video.
class FreeCoinPack final : public core::Behaviour {
 public:
  static void describe(engine::Type<FreeCoinPack>& type);

  void ClickMe();
  /// Whether the coins can be collected; the cell need not be shown.
  bool checkGet() const;

 private:
  void onEnable() override;
  void onUpdate() override;
  float amount() const;

  engine::Ref<engine::Text> ValueText, CollectText;
  engine::Ref<engine::Object> Efff;  ///< Shines while the coins wait to be collected.
};

}  // namespace menus
