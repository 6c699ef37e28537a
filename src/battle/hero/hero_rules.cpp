/*
 * Turns progress, gear and blows into numbers, working only from arguments and constants.
 * PlayerControl hands its settings and gear totals to heroStats and keeps the result in its own
 * fields. missingPiece asks its caller about ownership through a callback.
 */
#include "battle/hero/hero_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/keys.hpp"
#include "core/numbers.hpp"
#include "core/tuning.hpp"
#include "equipment/gear/gear.hpp"

namespace battle {
namespace {

/// What `bought` upgrades add. `steepness` multiplies only the part that grows faster than their number.
float upgrades(const core::BaseGame& curve, float bought, float steepness = 1) {
  // Three upgrades with baseUp 10 and valueUp 2 add 30 + 12 = 42; a steepness of 1.5 lifts only
  // the 12, giving 48.
  return bought * curve.baseUp + bought * (bought + 1) * curve.valueUp * 0.5f * steepness;
}

}  // namespace

HeroStats heroStats(const core::BasePlayer& base, const UpgradeCurves& curves, const HeroProgress& progress) {
  const auto grown = [&](float start, float share, float exponent) {
    return start * (share * std::pow(static_cast<float>(progress.level), exponent) + 1 - share);
  };
  // Percentages work on the rounded own value, not on the gear's points: 100 with 20 points, 10
  // percent from gear and 5 from VIP gives 135.
  const auto geared = [&](float own, float points, float percent) {
    const float whole = core::roundEven(own);
    return whole + points + whole * (percent + progress.vipPower) / 100;
  };
  const auto& [attack, defence, health, critical] = curves;
  const equipment::ReturnValueGearChar& gear = progress.gear;
  return {
      .attack = geared(grown(base.baseA, base.vA, base.scaleA) + upgrades(*attack, progress.attacks),
                       gear.Damage, gear.PerDamage),
      .defence = geared(grown(base.baseD, base.vD, base.scaleD) + upgrades(*defence, progress.shields),
                        gear.Amor, gear.PerAmor),
      .health = geared(grown(base.baseH, base.vH, base.scaleH) +
                           upgrades(*health, progress.healths, progress.healthPassive / 100 + 1),
                       gear.Heal, gear.PerHealth),
      .criticalScale = (upgrades(*critical, progress.critdamage) + gear.DamageCrit) / 100,
      .criticalChance = progress.criticalPassive + gear.PerCrit,
  };
}

float damageThrough(float defence, float hit) {
  // A hit of 100 loses half to a defence of 100 and leaves 25 against 300.
  const float through = hit * hit / (defence + hit);
  return through > 0 ? std::trunc(through)
                     : 1;  // Nought through nought is no number, and not above 0 either.
}

int slashLook(int weaponModel) {
  constexpr std::array looks{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 1, 4, 5, 6};
  return looks[std::clamp<int>(weaponModel, 0, looks.size() - 1)];
}

std::optional<MissingPiece> missingPiece(int weapon, int helmet, int body,
                                         const std::function<bool(MissingPiece)>& owned) {
  namespace kind = equipment::kind;
  const int w = weapon / equipment::modelsPerSet;
  const int h = helmet / equipment::modelsPerSet;
  const int b = body / equipment::modelsPerSet;
  std::optional<MissingPiece> piece;
  // True when exactly one of helmet and body shares the weapon's set: sets 2, 2, 3 lack the body
  // of set 2. Three alike give no piece, and the checks for nothingWorn keep two empty slots from
  // passing as a pair.
  if (weapon != core::keys::nothingWorn && (w == h) != (w == b)) {
    piece = {w, w == h ? kind::body : kind::helmet};
  } else if (helmet != core::keys::nothingWorn && h == b && w != h) {
    piece = {h, kind::weapon};
  }
  return piece && !owned(*piece) ? piece : std::nullopt;
}

int comboBonus(int count, int bonus, bool labelShown) {
  // The earlier bonus and the label matter only at exactly 30, 60 and 90; 61 gives 7 and 91 gives
  // 10 regardless.
  if (count >= 90) return count == 90 && !(bonus == 7 && labelShown) ? 7 : 10;
  if (count >= 60) return count == 60 && !(bonus == 5 && labelShown) ? 5 : 7;
  if (count == 30) return labelShown || bonus != 0 ? 0 : 5;
  return count > 30 ? 5 : 0;
}

}  // namespace battle
