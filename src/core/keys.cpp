/*
 * Builds the store's key names that depend on a mode, level, day or skill, so that callers need
 * not spell them by hand.
 */
#include "core/keys.hpp"

#include <fmt/core.h>

namespace core::keys {

IntKey unlocklevel(Mode mode) { return IntKey{fmt::format("unlocklevel{}", modeWord(mode))}; }

IntKey countStar(Mode mode, int level) { return IntKey{fmt::format("countStar{}{}", modeWord(mode), level)}; }

IntKey countStarmap(Mode mode, int level, int star) {
  return IntKey{fmt::format("countStarmap{}{}-{}", modeWord(mode), level, star)};
}

IntKey chestClaimed(Mode mode, int world, int threshold) {
  // World 1 at 20 stars in normal gives "getnormal120".
  return IntKey{fmt::format("get{}{}{}", modeWord(mode), world, threshold)};
}

IntKey CollectDay(int day) { return IntKey{fmt::format("CollectDay{}", day)}; }

IntKey skillLevel(std::string_view skill) { return IntKey{skill}; }

IntKey skillUnlocked(std::string_view skill) { return IntKey{fmt::format("ul{}", skill)}; }

FloatKey skillValue(std::string_view skill) {
  const FloatKey key{fmt::format("{}value", skill)};
  // Passiveskill5value is declared with a 3 that a key built from its name alone would lack, so
  // the declared key is handed out.
  return key.name() == Passiveskill5value.name() ? Passiveskill5value : key;
}

FloatKey skillCountdown(std::string_view skill) { return FloatKey{fmt::format("{}countdown", skill)}; }

}  // namespace core::keys
