#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Image;
}

namespace battle {

/// A boost for a video, on offer for the first seconds of a battle.
class BootButton final : public core::Behaviour {
 public:
  static void describe(engine::Type<BootButton>& type);

  void Init();
  void ShowAds();
  /// The video was watched.
  void endshowAds();
  void destroyThis() { object().destroy(); }

 private:
  void onUpdate() override;

  bool isBootPower = false;  ///< Strengthens the hero; otherwise adds to the clock.
  engine::Ref<engine::Image> bar;
  float startTime = 0;  ///< The seconds for which it is still on offer.
};

}  // namespace battle
