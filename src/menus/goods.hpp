#pragma once

#include <span>
#include <string_view>

#include "core/behaviour.hpp"
#include "core/tuning.hpp"

// The one home of granting goods, and of what gold is worth at a level.
namespace menus {

/// The kinds of item, numbered as the reward popup takes them.
enum class Goods {
  gold,
  gems,
  stamina,
  attack,
  defence,
  health,
  autoPlay,
  vipBlue,
  vipYellow,
  vipRed,
  spins
};
engine::EnumNames enumNames(Goods);

/// An amount of one kind. In data: `{kind: gems, amount: 20}`.
struct Reward {
  static void describe(engine::Type<Reward>& type);

  Goods kind = Goods::gold;
  float amount = 0;
};

/// Adds to what the player owns, in any scene, and keeps the hub's labels right. A negative amount spends.
/// Stamina may pass its cap. VIP tiers are no amounts, and are not granted here.
void grant(const core::Behaviour& giver, Goods kind, float amount);
/// Grants them all, and shows them in the hub's reward popup.
void grantAndShow(const core::Behaviour& giver, std::span<const Reward> rewards);
void grantAndShow(const core::Behaviour& giver, Goods kind, float amount);

/// One stat's share of the level gold value, with its high term weighted.
float goldValue(const core::BaseGame& curve, int level, float weight = 1);
/// What one upgrade of each stat costs at a level. Gifts and packs pay multiples of it.
float levelGoldValue(std::span<const core::BaseGame* const> curves, int level);
/// The same at the player's level, in any scene.
float levelGoldValue(const core::Behaviour& asker);

}  // namespace menus
