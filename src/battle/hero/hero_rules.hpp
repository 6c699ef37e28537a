#pragma once

#include <array>
#include <functional>
#include <optional>

#include "equipment/gear/gear_totals.hpp"

namespace core {
struct BaseGame;
struct BasePlayer;
}  // namespace core

namespace battle {

/// For attack, defence, health and critical damage, in that order.
using UpgradeCurves = std::array<const core::BaseGame*, 4>;

/// All that the player has earned towards the hero's stats.
struct HeroProgress {
  int level = 1;
  float attacks = 0, shields = 0, healths = 0, critdamage = 0;  ///< Upgrades bought.
  float healthPassive = 0, criticalPassive = 0, vipPower = 0;   ///< In percent.
  equipment::ReturnValueGearChar gear{};
};

struct HeroStats {
  float attack, defence, health;
  float criticalScale;   ///< What a critical strike deals beyond double, as a share.
  float criticalChance;  ///< In percent.
};

HeroStats heroStats(const core::BasePlayer& base, const UpgradeCurves& curves, const HeroProgress& progress);

/// The whole points of health that a hit takes through a defence.
float damageThrough(float defence, float hit);

/// Which of the six looks (from 1) the slashes of a weapon model have.
int slashLook(int weaponModel);

/// A gear kind of a set.
struct MissingPiece {
  int set, kind;

  bool operator==(const MissingPiece&) const = default;
};

/// When two of the worn weapon, helmet and body armour (as models) are of one set: the third, unless `owned`.
std::optional<MissingPiece> missingPiece(int weapon, int helmet, int body,
                                         const std::function<bool(MissingPiece)>& owned);

/// The critical chance, in percent, that a combo of `count` hits gives when it gave `bonus` before.
int comboBonus(int count, int bonus, bool labelShown);

}  // namespace battle
