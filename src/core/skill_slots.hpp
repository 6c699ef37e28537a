#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "core/keys.hpp"

// What the hero's level gives to his skills.
namespace core {

inline constexpr int skillPointsPerLevel = 2;

/// A skill that the hero's level unlocks.
struct SkillSlot {
  keys::IntKey unlocked;
  int level;
  const char* userProperty = nullptr;  ///< Tells analytics that the menu has unlocked it.
};

inline constexpr std::array<SkillSlot, 6> skillSlots{{{keys::ulskill1, 1},
                                                      {keys::ulskill2, 6, "Level_EnchantHand_Skill"},
                                                      {keys::ulPassiveskill1, 10, "Level_GoldGain_Skill"},
                                                      {keys::ulskill3, 12, "Level_RollingSmash_Skill"},
                                                      {keys::ulPassiveskill2, 20, "Level_MaxHp_Skill"},
                                                      {keys::ulPassiveskill3, 30, "Level_Crit_Skill"}}};

/// Opens the first locked one of `slots` if the stored level has reached it, and gives it; otherwise none.
inline const SkillSlot* unlockNextSkillSlot(platform::Settings& settings,
                                            std::span<const SkillSlot> slots = skillSlots) {
  const auto locked = [&](const SkillSlot& slot) { return settings.get(slot.unlocked) == 0; };
  const auto next = std::ranges::find_if(slots, locked);
  if (next == slots.end() || settings.get(keys::levelnv) < next->level) return nullptr;
  settings.set(next->unlocked, 1);
  return &*next;
}

}  // namespace core
