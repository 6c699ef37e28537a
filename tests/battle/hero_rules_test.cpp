/*
 * Checks the hero's rules as plain functions, with no battle or driver: stats from level, upgrades
 * and gear, damage through defence, the slash's look, the missing piece of a set, and the combo
 * bonus. Tables of cases sit on the edges where a result changes, so a shifted limit shows up.
 */
#include "battle/hero/hero_rules.hpp"

#include <gtest/gtest.h>

#include "core/tuning.hpp"
#include "equipment/gear/gear.hpp"

namespace battle {
namespace {

namespace kind = equipment::kind;

const core::BaseGame curve{.baseUp = 4, .valueUp = 2};
const UpgradeCurves curves{&curve, &curve, &curve, &curve};

TEST(HeroRules, StatsGrowWithTheLevelAndRoundHalvesToEven) {
  const core::BasePlayer base{.baseA = 12.5f, .baseD = 13.5f, .baseH = 100, .vH = 0.5f, .scaleH = 2};
  const HeroStats stats = heroStats(base, curves, {.level = 3});
  // 12.5 goes down to 12 and 13.5 up to 14, each to the even neighbour.
  EXPECT_EQ(stats.attack, 12);
  EXPECT_EQ(stats.defence, 14);
  EXPECT_EQ(stats.health, 500);
}

TEST(HeroRules, PercentagesRaiseTheHerosOwnStatButNotThePointsOfGear) {
  const core::BasePlayer base{.baseA = 86, .baseD = 10, .baseH = 100};
  HeroProgress progress{
      .attacks = 2, .healths = 2, .critdamage = 1, .healthPassive = 50, .criticalPassive = 3};
  progress.vipPower = 5;
  progress.gear = {.Damage = 40, .PerDamage = 10, .PerCrit = 2, .DamageCrit = 14, .PerAmor = 45, .Amor = 7};
  const HeroStats stats = heroStats(base, curves, progress);
  // PerDamage 10 and vipPower 5 add up to 15 percent on his own attack. The gear's 40 points come
  // after it and are not raised. Defence works alike: 45 and 5 make the 1.5, and then 7 is added.
  EXPECT_FLOAT_EQ(stats.attack, (86 + 8 + 6) * 1.15f + 40);
  EXPECT_FLOAT_EQ(stats.defence, 10 * 1.5f + 7);
  EXPECT_FLOAT_EQ(stats.health, (100 + 8 + 6 * 1.5f) * 1.05f);
  EXPECT_FLOAT_EQ(stats.criticalScale, 0.2f);
  // The chance is the gear's 2 plus 3 from the passive skill.
  EXPECT_FLOAT_EQ(stats.criticalChance, 5);
}

TEST(HeroRules, DefenceSoftensAHit) {
  const struct {
    float defence, hit, taken;
  } cases[]{{0, 25.9f, 25}, {25, 25, 12}, {1000, 10, 0}, {10, 0, 1}, {0, 0, 1}};
  for (const auto& [defence, hit, taken] : cases) {
    EXPECT_EQ(damageThrough(defence, hit), taken) << hit << " on " << defence;
  }
}

TEST(HeroRules, TheSlashFollowsTheWeaponsSet) {
  // Models 4 to 7 share one look and 8 to 11 the next, so both ends of each range are tried.
  const std::pair<int, int> cases[]{{3, 1},  {4, 2},  {7, 2},  {8, 3}, {11, 3},
                                    {12, 1}, {13, 4}, {14, 5}, {99, 6}};
  for (const auto& [model, look] : cases) EXPECT_EQ(slashLook(model), look) << model;
}

TEST(HeroRules, TwoPiecesOfASetAskForTheThirdUnlessItIsOwned) {
  const struct {
    int weapon, helmet, body;
    // Four models make a set: 8 and 11 are both of set 2, and body 4 is of set 1, so the body of
    // set 2 is missing. Two pieces numbered 100 make no pair.
    std::optional<MissingPiece> missing;
  } cases[]{{8, 11, 4, {{2, kind::body}}},
            {0, 100, 3, {{0, kind::helmet}}},
            {100, 5, 6, {{1, kind::weapon}}},
            {0, 5, 6, {{1, kind::weapon}}},
            {4, 5, 6, {}},
            {0, 4, 8, {}},
            {100, 100, 0, {}},
            {0, 100, 100, {}}};
  for (const auto& [weapon, helmet, body, missing] : cases) {
    EXPECT_EQ(missingPiece(weapon, helmet, body, [](MissingPiece) { return false; }), missing)
        << weapon << " " << helmet << " " << body;
    EXPECT_FALSE(missingPiece(weapon, helmet, body, [](MissingPiece) { return true; }));
  }
}

TEST(HeroRules, ALongComboRaisesTheCriticalChanceInSteps) {
  std::map<int, int> reachedAt;
  for (int count = 1, bonus = 0; count <= 120; ++count) {
    // The bonus goes back in with the next count, as it would in a fight, and try_emplace keeps
    // the first count at which each bonus appeared.
    bonus = comboBonus(count, bonus, true);
    reachedAt.try_emplace(bonus, count);
  }
  EXPECT_EQ(reachedAt, (std::map<int, int>{{0, 1}, {5, 31}, {7, 60}, {10, 90}}));
  EXPECT_EQ(comboBonus(30, 0, false), 5);
}

}  // namespace
}  // namespace battle
