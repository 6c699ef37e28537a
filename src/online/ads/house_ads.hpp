#pragma once

#include "platform/ads/ad_network.hpp"

namespace engine {
class World;
}

namespace online {

/// An ad network that lives in the game: its ads are the cards in `templates/ads`. Like a real one, it shows
/// none while the device is offline.
class HouseAds final : public platform::AdNetwork {
 public:
  explicit HouseAds(engine::World& world) : world_(world) {}

  void start(const std::string& appId, std::function<void()> started) override;
  void load(platform::AdKind kind, const std::string& unitId, const platform::AdRequest& request,
            Loaded loaded) override;

 private:
  engine::World& world_;
};

}  // namespace online
