/*
 * Works out stars, the next level and the tip from the values passed in, keeping no state of its
 * own.
 */
#include "battle/results/result_rules.hpp"

namespace battle {

Stars starsAfterWin(const Stars& before, int secondsLeft, float damageLeft) {
  constexpr int secondsToSpare = 60;
  // A star held before stays held, whatever this run was like.
  return {true, before[1] || secondsLeft >= secondsToSpare, before[2] || damageLeft >= 0};
}

std::optional<core::Level> levelAfter(core::Level won) {
  using enum core::Mode;
  if (won.number < core::levelsPerMode) return core::Level{won.mode, won.number + 1};
  switch (won.mode) {
    case normal:
      return core::Level{hard, 1};
    case hard:
      return core::Level{god, 1};
    case god:
      return core::Level{hellgate, 1};
    default:
      return std::nullopt;
  }
}

bool opensLevel(core::Level won, core::Level next, int highestOpen, int highestOpenOfNext) {
  // A new mode opens while its highest level is still 0, so repeating the last level of the mode
  // before cannot set it back to 1.
  return highestOpen == won.number && (next.mode == won.mode || highestOpenOfNext == 0);
}

std::optional<Tip> drawTip(const Habits& habits, engine::Random& random) {
  constexpr int fewDashes = 10;
  constexpr float statCount = 4, levelsAhead = 1.25f;
  const auto oneIn = [&](int chances) { return random.range(0, chances) == 0; };

  if (habits.dashes <= fewDashes && oneIn(4)) return Tip::dash;
  // With 64 upgrades the bar is 1.25 * 64 / 4 = 20, so level 20 qualifies and 19 does not. A
  // failed draw falls through to the next tip.
  if (static_cast<float>(habits.level) >= levelsAhead * habits.upgrades / statCount && oneIn(3))
    return Tip::upgrade;
  if (oneIn(4)) return Tip::buyGear;
  return std::nullopt;
}

}  // namespace battle
