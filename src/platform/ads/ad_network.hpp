#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// A banner is of the standard size, at the bottom of the screen.
enum class AdKind { banner, interstitial, rewarded };

/// What an ad is asked for with.
struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// One loaded ad. Its events come on the main thread, and it may be destroyed from inside them.
class Ad {
 public:
  virtual ~Ad() = default;

  /// A full-screen ad can be shown once.
  virtual bool canShow() const = 0;
  /// The game stands still under a full-screen ad.
  virtual void show() = 0;
  /// For a banner.
  virtual void hide() = 0;

  /// The player has earned a video's reward; it is still on the screen.
  std::function<void(double amount)> onReward;
  std::function<void()> onClosed;
  std::function<void(const std::string& error)> onFailedToShow;
};

/// Where ads come from. It answers on the main thread, in a later frame.
class AdNetwork {
 public:
  /// Either the ad, or none and why.
  using Loaded = std::function<void(std::unique_ptr<Ad> ad, const std::string& error)>;

  virtual ~AdNetwork() = default;

  virtual void start(const std::string& appId, std::function<void()> started) = 0;
  virtual void load(AdKind kind, const std::string& unitId, const AdRequest& request, Loaded loaded) = 0;
};

}  // namespace platform
