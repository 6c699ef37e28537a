#pragma once

#include <vector>

#include "engine/content/type.hpp"

// The tuning records under assets/data. In each growth, `v` is the share of the base that grows with the
// level and `scale` is the exponent.
namespace core {

/// One enemy kind's stats and growth. A is damage, H is health, E is experience. Its shield is the
/// template's, and its experience grows with the map, not with its level.
struct BaseEnemy {
  static void describe(engine::Type<BaseEnemy>& type);

  float hp = 0, damage = 0;
  float exp = 0;  ///< Its whole part is also the kind's tier: 1 normal, 2 hard, 4 god.
  float vA = 0, vH = 0;
  float scaleA = 0, scaleE = 0, scaleH = 0;
};

/// The hero's stats and growth. A is attack, D is defence, H is health. The dash's cooldown is the dash
/// skill's.
struct BasePlayer {
  static void describe(engine::Type<BasePlayer>& type);

  float baseA = 0, baseD = 0, baseH = 0;
  float vA = 0, vD = 0, vH = 0;
  float scaleA = 0, scaleD = 0, scaleH = 0;
  float ScaleDA1 = 0, ScaleDA2 = 0, ScaleDA3 = 0;  ///< Damage multipliers of the ground blows,
  float ScaleDJA1 = 0, ScaleDJA2 = 0;              ///< the air blows,
  float ScaleDDA1 = 0;                             ///< the dash attack
  float ScaleDS1 = 0, ScaleDS2 = 0, ScaleDS3 = 0;  ///< and the skills.
};

/// One upgradable stat's curves, each as a linear and a higher term. Four make a set: attack, defence,
/// health, critical damage.
struct BaseGame {
  static void describe(engine::Type<BaseGame>& type);

  float baseUp = 0, valueUp = 0;            ///< The bonus.
  float basePriceUp = 0, valuePriceUp = 0;  ///< The price in gold.
  float baseGemUp = 0, valueGemUp = 0;      ///< The scale of free gems.
};

/// One row of a drop table.
struct RewaredNormal {
  static void describe(engine::Type<RewaredNormal>& type);

  int id = 0;      ///< The gear model.
  float rate = 0;  ///< The row's weight.
};

/// A level's reward table.
struct BaseRewardedEndGame {
  /// What the level pays.
  enum class Rewared { none, gold, exp, weapon, armor, helmet, ring, wing };
  friend engine::EnumNames enumNames(Rewared) {
    return {"none", "gold", "exp", "weapon", "armor", "helmet", "ring", "wing"};
  }

  static void describe(engine::Type<BaseRewardedEndGame>& type);

  Rewared rewaredType = Rewared::none;
  std::vector<RewaredNormal> rewaredNormals;
  float scalegold = 1;  ///< Multiplies the gold of each kill.
  float scaleExp = 1;   ///< Multiplies all experience, and the gold of each kill as well.
};

/// One VIP tier; tier 0 is none. The boosts are percentages.
struct VipInfo {
  static void describe(engine::Type<VipInfo>& type);
  /// The record of a tier; null if there is no such tier.
  static const VipInfo* load(engine::Content& content, int tier);

  int idVip = 0;
  float increaseGold = 0, boostExp = 0, boostPower = 0;
  int countGemDaily = 0;
};

}  // namespace core
