/*
 * Turns each analytics call into one line of the debug log, and at the first start of a new player
 * reports the starting value of each property.
 */
#include "core/analytics.hpp"

#include "engine/base/log.hpp"

namespace core {

REGISTER_COMPONENT(AnalyticsControl);

void AnalyticsControl::LogEvent(std::string_view name) const {
  engine::log::debug("analytics: event {}", name);
}

void AnalyticsControl::LogEventAds(std::string_view name) const {
  engine::log::debug("analytics: video {}", name);
}

void AnalyticsControl::LogEventProduct(std::string_view product, std::string_view result) const {
  engine::log::debug("analytics: product {} {}", product, result);
}

void AnalyticsControl::SetUserProperties(std::string_view name, std::string_view value) const {
  engine::log::debug("analytics: property {} = {}", name, value);
}

void AnalyticsControl::onStart() {
  // Without the marker, a player who is past level 1 is left alone too, as the starting values
  // would be wrong for that progress.
  if (settings().has(keys::FirstTime) || settings().get(keys::levelnv) != 1) return;
  // From here on the marker makes later starts return above, so the values are reported once.
  settings().set(keys::FirstTime, 1);
  for (const char* name : {"Level_Char", "currentnormal", "Level_Attack_Skill", "Level_MortalBlow_Skill"}) {
    SetUserProperties(name, "1");
  }
  // What a new player has not yet reached or bought starts at 0, unlike the four above.
  for (const char* name :
       {"currenthard", "currentgod", "currenthellgate", "Level_EnchantHand_Skill", "Level_GoldGain_Skill",
        "Level_RollingSmash_Skill", "Level_Crit_Skill", "Level_MaxHp_Skill", "Level_Upgrade_Attack",
        "Level_Upgrade_Defenes", "Level_Upgrade_Healths", "Level_Upgrade_CritDamage"}) {
    SetUserProperties(name, "0");
  }
}

}  // namespace core
