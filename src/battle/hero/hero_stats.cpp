// PlayerControl: his stats, his health and the damage of his blows.

#include <cmath>

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/hero/surroundings.hpp"
#include "core/curves.hpp"
#include "core/tuning.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/level_start/power_ups.hpp"

namespace battle {

using core::GameStatesControl;
using core::GameType;
using equipment::CreateGearControl;
namespace keys = core::keys;

namespace {

constexpr float attackPowerUp = 1.2f, defencePowerUp = 1.3f, healthPowerUp = 1.3f, videoBoost = 1.5f;
constexpr float secondStarPercent = 15, thirdStarPercent = 5;
constexpr int mostComboSteps = 15;

// An empty slot becomes nothingWorn, which missingPiece tests for.
int modelOf(const equipment::Gear& gear) { return gear ? gear->indexImage : keys::nothingWorn; }

}  // namespace

// Needs basePlayer, the curves and level set beforehand. It assigns the stats afresh, so a later
// call drops what spendPowerUps and BootPowerup multiplied in. Health left is not touched.
void PlayerControl::GetInforPlayer() {
  const GameStatesControl& game = *GameStatesControl::Instance;
  // In try mode the weapon already in `wp` stays, and its values count in rtValue like those of
  // owned gear.
  if (game.gameType != GameType::trymode) wp = CreateGearControl::GetWeaponChar();
  hm = CreateGearControl::GetHelmetChar();
  am = CreateGearControl::GetBodyChar();
  rg = CreateGearControl::GetRingChar();
  wi = CreateGearControl::GetWingChar();
  rtValue = CreateGearControl::getValueGear(wp, hm, am, rg, wi);

  const HeroStats stats = heroStats(*basePlayer, baseGame,
                                    {.level = level,
                                     .attacks = settings().get(keys::attacks),
                                     .shields = settings().get(keys::shields),
                                     .healths = settings().get(keys::healths),
                                     .critdamage = settings().get(keys::critdamage),
                                     .healthPassive = settings().get(keys::Passiveskill2value),
                                     .criticalPassive = settings().get(keys::Passiveskill3value),
                                     .vipPower = game.vipCur->boostPower,
                                     .gear = rtValue});
  OriDamage = stats.attack;
  shield = stats.defence;
  hp = stats.health;
  CreateDamageSacle = stats.criticalScale;
  PerScreat = stats.criticalChance;
  // Both allowances come from full health before any boost: 2000 gives 300 and 100, and they stay
  // so when a power-up raises hp to 2600.
  DamageTaken = secondStarPercent * hp / 100;
  DamageTaken2 = thirdStarPercent * hp / 100;
}

// This and the next two change no member, so they can be asked about a level other than the
// current one. They read basePlayer, which starts as null and must be set first.
float PlayerControl::CalculatorBaseDamage(int l) const {
  return core::growth(basePlayer->baseA, basePlayer->vA, basePlayer->scaleA, static_cast<float>(l));
}

float PlayerControl::CalculatorBaseDef(int l) const {
  return core::growth(basePlayer->baseD, basePlayer->vD, basePlayer->scaleD, static_cast<float>(l));
}

float PlayerControl::CalculatorBaseHp(int l) const {
  return core::growth(basePlayer->baseH, basePlayer->vH, basePlayer->scaleH, static_cast<float>(l));
}

// Belongs after GetInforPlayer, whose results it multiplies.
void PlayerControl::spendPowerUps() {
  using menus::PowerUpControl;
  // Disarms the item and takes one from the stock, so a second call finds nothing to spend. An
  // item that is not armed costs nothing and changes nothing.
  const auto spend = [this](engine::RunStatic<bool>& armed, const keys::IntKey& owned) {
    if (!armed) return false;
    armed = false;
    settings().add(owned, -1);
    return true;
  };
  if (spend(PowerUpControl::AutoPlay, keys::autoplay)) {
    AutoPlay = true;
    display::showAutoPlaySwitch();
  }
  if (spend(PowerUpControl::powerUpAttack, keys::powerupAttack)) OriDamage *= attackPowerUp;
  if (spend(PowerUpControl::powerUpDefense, keys::powerupDefense)) shield *= defencePowerUp;
  // Only full health grows, say from 1000 to 1300; the health left has to be raised separately
  // through setHealth.
  if (spend(PowerUpControl::powerUpHealths, keys::powerupHealths)) hp *= healthPowerUp;
}

void PlayerControl::readSkills() {
  countDownSkill1 = settings().get(keys::skill1countdown);
  countDownSkill2 = settings().get(keys::skill2countdown);
  countDownSkill3 = settings().get(keys::skill3countdown);
  const bool lent = core::inPractice();
  // Practice lends all three skills without consulting the settings. The `|=` can only raise a
  // flag, so a skill that is already unlocked stays unlocked.
  unlockSk1 |= lent || settings().get(keys::ulskill1) > 0;
  unlockSk2 |= lent || settings().get(keys::ulskill2) > 0;
  unlockSk3 |= lent || settings().get(keys::ulskill3) > 0;
}

// Multiplies on top of armed power-ups, and again with each call: 1000 health with the health
// power-up is 1300, then 1950. Setting the health left after hp has grown also heals him fully.
void PlayerControl::BootPowerup() {
  OriDamage *= videoBoost;
  shield *= videoBoost;
  hp *= videoBoost;
  setHealth(hp);
}

std::optional<MissingPiece> PlayerControl::CheckDo() const {
  // Ring and wing belong to no set here. Note that ownsPiece takes the kind before the set, the
  // reverse of their order in MissingPiece.
  return missingPiece(modelOf(wp), modelOf(hm), modelOf(am),
                      [](MissingPiece piece) { return CreateGearControl::ownsPiece(piece.kind, piece.set); });
}

void PlayerControl::setHealth(float left) {
  _hp = left;
  display::showHealth(_hp, hp);
}

void PlayerControl::Healing(float v) {
  // Keeps a dead hero from being revived by a blow that still lands, since BoxHitControl heals
  // after every blow that struck someone.
  if (v <= 0 || _hp >= hp || playerState == PlayerState::die) return;
  // Capped at full health: 950 of 1000 healed by 100 becomes 1000, while the floating text is
  // still given 100.
  setHealth(std::min(hp, _hp + v));
  if (GameManager::Instance) GameManager::Instance->CreateTextBonusHp(v, center->position());
}

// These three take no health themselves; an override that does must lower it through setHealth, or
// the bar falls behind.
void PlayerControl::hit(float, bool, engine::Vec3) { flashScreen(); }
void PlayerControl::hit(float) { flashScreen(); }
void PlayerControl::hit(float, bool) { flashScreen(); }

// A stored 0 means that the effects are on.
void PlayerControl::flashScreen() const { display::showHurt(settings().get(keys::enableEff) == 0); }

// Records the blow together with its damage, so that rollCritical() draws from the matching deck.
// The result is a snapshot: a combo step gained afterwards counts only from the next weighing.
void PlayerControl::weighBlow(Blow blow, float scale, float bonus) {
  blow_ = blow;
  const float combo = rtValue.DamageCombo * static_cast<float>(currentComboDamage);
  const float afterSkill = ScaleDamageAfterSkill ? rtValue.DamageAfterSkill : 0;
  // The percentages are summed before they multiply: attack 200, scale 1.5, bonus 10, combo 10 and
  // after-skill 20 give 300 * 1.4 = 420.
  CurrentDame = OriDamage * scale * ((bonus + combo + afterSkill) / 100 + 1);
}

void PlayerControl::weighAttack(Blow blow, float scale) {
  // Ground, air and dash blows all share this one bonus.
  weighBlow(blow, scale, settings().get(keys::attack1value));
}

void PlayerControl::weighSkill(Blow blow, float scale, const keys::FloatKey& bonus) {
  weighBlow(blow, scale, rtValue.DamageSkill + settings().get(bonus));
}

void PlayerControl::MathfDameA1() { weighAttack(Blow::A1, basePlayer->ScaleDA1); }
void PlayerControl::MathfDameA2() { weighAttack(Blow::A2, basePlayer->ScaleDA2); }
void PlayerControl::MathfDameA3() { weighAttack(Blow::A3, basePlayer->ScaleDA3); }
void PlayerControl::MathfDameJA1() { weighAttack(Blow::JA1, basePlayer->ScaleDJA1); }
void PlayerControl::MathfDameJA2() { weighAttack(Blow::JA2, basePlayer->ScaleDJA2); }
void PlayerControl::MathfDameDA1() { weighAttack(Blow::DA1, basePlayer->ScaleDDA1); }
void PlayerControl::MathfDameS1() { weighSkill(Blow::S1, basePlayer->ScaleDS1, keys::skill1value); }
void PlayerControl::MathfDameS2() { weighSkill(Blow::S2, basePlayer->ScaleDS2, keys::skill2value); }
void PlayerControl::MathfDameS3() { weighSkill(Blow::S3, basePlayer->ScaleDS3, keys::skill3value); }

void PlayerControl::ChangeCountComboDamage() {
  // With a DamageCombo of 2 the combo adds at most 30 percent, however long it runs.
  currentComboDamage = std::min(currentComboDamage + 1, mostComboSteps);
}

bool PlayerControl::rollCritical(Blow blow) {
  // A whole percent from 0 to 99, as even as `random().range(0, 100)`, which a chance of 0 still wins once in
  // a hundred.
  constexpr float percents = 100;
  const float drawn = criticalDecks_.at(static_cast<std::size_t>(blow)).deal(random());
  // The bound itself wins: a chance of 20 with 5 from the combo succeeds on 0 to 25. Each call
  // uses up a draw, so ask once per enemy struck and keep the answer.
  return std::floor(drawn * percents) <= PerScreat + critalBonus;
}

}  // namespace battle
