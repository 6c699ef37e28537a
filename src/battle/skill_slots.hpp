/*
 * Ties the hero's levels to skill slots and records in the settings which slots are open.
 */
#pragma once

#include <algorithm>
#include <array>

#include "core/keys.hpp"

namespace battle {

/// A skill that the hero's level unlocks.
struct SkillSlot {
  core::keys::IntKey unlocked;
  int level;
};

// Levels must rise along the table, because a locked slot holds back all those behind it.
inline constexpr std::array<SkillSlot, 6> skillSlots{{{core::keys::ulskill1, 1},
                                                      {core::keys::ulskill2, 6},
                                                      {core::keys::ulPassiveskill1, 10},
                                                      {core::keys::ulskill3, 12},
                                                      {core::keys::ulPassiveskill2, 20},
                                                      {core::keys::ulPassiveskill3, 30}}};

/// The slots open in order, and one at a time.
inline void unlockNextSkillSlot(platform::Settings& settings, int level) {
  const auto locked = [&](const SkillSlot& slot) { return settings.get(slot.unlocked) == 0; };
  // The first locked slot alone is considered. At level 12 with only ulskill1 open, three calls
  // open levels 6, 10 and 12; a fourth stops at 20.
  const auto next = std::ranges::find_if(skillSlots, locked);
  if (next != skillSlots.end() && level >= next->level) settings.set(next->unlocked, 1);
}

}  // namespace battle
