#pragma once

#include <string>

#include "menus/goods.hpp"

// The waits and the amounts of what is given for free.
namespace menus {

/// Gold or gems for a video. The hub's button and the out-of-currency popup share its wait.
struct VideoGift {
  Goods kind;
  core::keys::StringKey readyAt;
  int minutes;  ///< The wait after each video.

  float amount(const core::Behaviour& asker) const;
  /// Grants it, starts the wait, and asks for a reminder at its end.
  void give(const core::Behaviour& giver) const;
};

inline constexpr VideoGift goldGift{Goods::gold, core::keys::timeRewarded, 30};
inline constexpr VideoGift gemGift{Goods::gems, core::keys::timeRewardedGem, 15};

/// The seconds until a stored moment; 0 once it has come, or if there is none.
double secondsUntil(const core::Behaviour& asker, const core::keys::StringKey& moment);
void startWait(const core::Behaviour& asker, const core::keys::StringKey& moment, int minutes);

/// A multiple of the level gold value, in whole coins.
float wholeGold(const core::Behaviour& asker, float multiple);
/// The inline picture of a kind, as rich text.
std::string iconTag(Goods kind);
/// A compact amount with its picture after it.
std::string amountText(Goods kind, float amount);

}  // namespace menus
