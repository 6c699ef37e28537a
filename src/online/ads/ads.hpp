#pragma once

#include <functional>

#include "core/behaviour.hpp"

namespace online {

/// What the game's screens ask for ads. Made with the title scene and kept, so every scene has it.
class AdsControl final : public core::Behaviour {
 public:
  static inline engine::Ref<AdsControl> Instance;
  static void describe(engine::Type<AdsControl>& type);

  /// Shows a rewarded video, or a notice that there is none. `onReward` runs after a video that was watched
  /// to its end has closed; wrap it in `callback`, since its screen may be gone by then. `failed` never runs.
  void ShowReward(std::function<void()> onReward, const std::function<void()>& failed = {});
  /// Asks for an interstitial; every second request shows one. `index` has no effect.
  void ShowAdUnit(int index = 0);

  /// Whether a rewarded video can be shown now.
  bool IsReady() const;
  bool IsReadySkip() const { return false; }

 private:
  void onCreate() override;
  void onStart() override { InitAds(); }
  void InitAds();

  int countAds = 0;  ///< An interstitial is shown when this is below 2.
};

}  // namespace online
