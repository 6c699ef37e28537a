#pragma once

namespace equipment {

/// What all worn gear adds up to. All are percentages unless they say otherwise.
struct ReturnValueGearChar {
  float Damage = 0;  ///< Points of attack.
  float PerDamage = 0;
  float PerCrit = 0;
  float DamageCrit = 0;
  float DamageCritD = 0;  ///< Points of critical damage, from the ring.
  float Healing = 0;      ///< Points of life on each hit.
  float DamageSkill = 0;
  float DamageAfterSkill = 0;
  float DamageCombo = 0;  ///< For each stack of the combo.
  float CoolDown = 0;
  float DamageBoss = 0;
  float Gold = 0;
  float PerHealth = 0;
  float Heal = 0;  ///< Points of health.
  float PerAmor = 0;
  float Amor = 0;     ///< Points of armour.
  int TimeBonus = 0;  ///< Seconds on the battle's clock.
  float Exp = 0;

  bool operator==(const ReturnValueGearChar&) const = default;
};

}  // namespace equipment
