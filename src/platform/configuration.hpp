#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What a publisher fills in; `assets/configuration.yaml` explains each value. Empty means not set.
struct Configuration {
  std::string storePage, socialPage, privacyPolicy;
  std::string server;
  std::string adsAppId, rewardedAdId, bannerAdId, interstitialAdId;
  std::string webClientId;

  /// Throws, naming the file and the line, at an unknown name or an address that is not http or https.
  static Configuration load(const std::filesystem::path& file);
};

}  // namespace platform
