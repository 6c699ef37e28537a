/*
 * Reads the publisher's YAML file into a `Configuration`, checking each pair against a table of
 * known names. The first bad pair ends the load with an exception, so no half-read configuration
 * is returned.
 */
#include "platform/configuration.hpp"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>

#include "platform/web_address.hpp"

namespace platform {
namespace {

/// One value of the file.
struct Entry {
  std::string_view name;
  std::string Configuration::*member;
  bool isAddress = false;
};

// A new member of `Configuration` needs a row here, or its name in the file is refused as unknown.
constexpr std::array entries{
    Entry{"storePage", &Configuration::storePage, true},
    Entry{"socialPage", &Configuration::socialPage, true},
    Entry{"privacyPolicy", &Configuration::privacyPolicy, true},
    Entry{"server", &Configuration::server, true},
    Entry{"adsAppId", &Configuration::adsAppId},
    Entry{"rewardedAdId", &Configuration::rewardedAdId},
    Entry{"bannerAdId", &Configuration::bannerAdId},
    Entry{"interstitialAdId", &Configuration::interstitialAdId},
    Entry{"webClientId", &Configuration::webClientId},
};

void read(Configuration& configuration, const YAML::Node& name, const YAML::Node& value) {
  const auto* entry = std::ranges::find(entries, name.Scalar(), &Entry::name);
  if (entry == entries.end()) throw YAML::Exception(name.Mark(), "unknown name " + name.Scalar());
  // A name with nothing after it is null in YAML and becomes the empty text, meaning not set; the
  // address check lets it through.
  const std::string text = value.IsNull() ? "" : value.as<std::string>();
  if (entry->isAddress && !text.empty() && !WebAddress::parse(text)) {
    throw YAML::Exception(value.Mark(), name.Scalar() + " is not an http or https address");
  }
  configuration.*entry->member = text;
}

}  // namespace

Configuration Configuration::load(const std::filesystem::path& file) try {
  Configuration configuration;
  for (const auto& pair : YAML::LoadFile(file)) read(configuration, pair.first, pair.second);
  return configuration;
} catch (const YAML::Exception& failure) {
  throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), failure.mark.line + 1, failure.msg));
}

}  // namespace platform
