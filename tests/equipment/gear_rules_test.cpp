/*
 * Checks the arithmetic and the wording of equipment: rolling rarities, models and properties,
 * adding up worn items, pricing upgrades and describing them. Items and tables are made by hand
 * and compared with worked numbers; the random tests use fixed seeds and many draws, so their
 * tolerances hold from run to run. The last test opens the game's own content and checks the table
 * sizes that the hand-made cases rely on.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/game.hpp"
#include "core/numbers.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "equipment/gear/gear_properties.hpp"
#include "equipment/gear/gear_rolls.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "equipment/upgrades/skill_table.hpp"
#include "equipment/upgrades/stat_rules.hpp"

namespace equipment {
namespace {

using core::Mode;
using testing::AllOf, testing::Ge, testing::Le;

// The two lists run in parallel, a property number beside its value, but may differ in length, as
// some tests need.
Gear item(int kind, float mainStat, std::vector<int> properties = {}, std::vector<float> values = {}) {
  Gear made = std::make_shared<GearBase>();
  made->TypeGear = kind;
  made->OriValue = mainStat;
  made->indexProperties = std::move(properties);
  made->valueProperties = std::move(values);
  return made;
}

/// One weapon, with a main stat of 10 to 40 and three properties.
ListValueGearProperties oneWeapon() {
  ListValueGearProperties values;
  // In order: the spans of the main stat, of the gain per upgrade level and of the three
  // properties.
  values.weapon.push_back({{10, 40}, {1, 4}, {{{0, 30}}, {{100, 130}}, {{1, 6}}}});
  return values;
}

TEST(GearRolls, EachRarityFallsInItsThirdOfEverySpan) {
  const ListValueGearProperties values = oneWeapon();
  engine::Random random(1);
  // Rolls up to 75 are rare, 76 to 95 epic and 96 up legend, with -1 counting as rare. The rarity
  // picks a third of each span: of a main stat of 10 to 40, rare gets 10 to 20, epic 20 to 30 and
  // legend 30 to 40.
  const struct {
    int roll;
    float code, third;
  } cases[]{{-1, rarity::rare, 0}, {75, rarity::rare, 0},   {76, rarity::epic, 1},
            {95, rarity::epic, 1}, {96, rarity::legend, 2}, {100, rarity::legend, 2}};
  std::map<std::size_t, int> withProperties;
  for (const auto& [roll, code, third] : cases) {
    const auto inThird = [third = third](float value, Span span) {
      // Rounding can carry a value just past its third, hence the 0.01 below: the first third of 1
      // to 6 ends at 2.666..., which rounds to 2.67.
      const float width = (span[1] - span[0]) / 3;
      EXPECT_THAT(value,
                  AllOf(Ge(span[0] + third * width - 0.01f), Le(span[0] + (third + 1) * width + 0.01f)));
      EXPECT_EQ(value, core::roundToHundredths(value));
    };
    for (int i = 0; i < 500; ++i) {
      GearBase rolled;
      rollGear(rolled, rarityOfRoll(roll), {0, 0}, values, random);
      ASSERT_EQ(rolled.TypeRate, code) << roll;
      ASSERT_TRUE(values.covers(rolled));
      inThird(rolled.OriValue, {10, 40});
      inThird(rolled.speedUpgrade, {1, 4});
      for (std::size_t p = 0; p < rolled.indexProperties.size(); ++p) {
        inThird(rolled.valueProperties[p], values.weapon[0].value[rolled.indexProperties[p]].LimitValue);
      }
      ++withProperties[rolled.indexProperties.size()];
    }
  }
  // Six cases of 500 make 3000 items. One, two and three properties come as 3 : 2 : 1, so 1500,
  // 1000 and 500 are expected.
  EXPECT_EQ(withProperties.size(), 3u);
  EXPECT_NEAR(withProperties[1], 1500, 100);
  EXPECT_NEAR(withProperties[3], 500, 80);
}

TEST(GearRolls, EachModelIsThreeTimesAsLikelyAsTheNext) {
  engine::Random random(2);
  std::map<int, int> seen;
  for (int i = 0; i < 40'000; ++i) ++seen[rollModel({4, 7}, random)];
  EXPECT_EQ(seen.size(), 4u);
  // The shares 27 : 9 : 3 : 1 add up to 40, so 40,000 draws give these counts.
  for (const auto& [model, expected] : {std::pair{4, 27'000}, {5, 9'000}, {6, 3'000}, {7, 1'000}}) {
    EXPECT_NEAR(seen[model], expected, 300) << model;
  }
  // An upside-down range falls back to its first number.
  EXPECT_EQ(rollModel({5, 2}, random), 5);
}

TEST(GearRolls, DropsClimbWithModeAndWorld) {
  // The first model rises by 3 with each mode up to god and by 1 with each ten levels: hard 21
  // gives 3 + 2 = 5. Hellgate begins at 6, as god does. God 25 starts at 8 and would reach 11, but
  // the top stops at 10, with epic and legend one and two models lower.
  const struct {
    Mode mode;
    int level;
    ModelRange rare, epic, legend;
  } cases[]{{Mode::normal, -30, {0, 3}, {0, 2}, {0, 1}}, {Mode::normal, 10, {0, 3}, {0, 2}, {0, 1}},
            {Mode::normal, 11, {1, 4}, {1, 3}, {1, 2}},  {Mode::normal, 30, {2, 5}, {2, 4}, {2, 3}},
            {Mode::hard, 1, {3, 6}, {3, 5}, {3, 4}},     {Mode::hard, 21, {5, 8}, {5, 7}, {5, 6}},
            {Mode::god, 20, {7, 10}, {7, 9}, {7, 8}},    {Mode::god, 25, {8, 10}, {8, 9}, {8, 8}},
            {Mode::hellgate, 5, {6, 9}, {6, 8}, {6, 7}}};
  for (const auto& [mode, level, rare, epic, legend] : cases) {
    SCOPED_TRACE(core::levelName({mode, level}));
    EXPECT_EQ(dropModels(mode, level, rarityOfRoll(0)), rare);
    EXPECT_EQ(dropModels(mode, level, rarityOfRoll(80)), epic);
    EXPECT_EQ(dropModels(mode, level, rarityOfRoll(99)), legend);
  }
}

TEST(GearTotals, MainStatsAndPropertiesAddUpByKind) {
  EXPECT_EQ(CreateGearControl::getValueGear({}, {}, {}, {}, {}), ReturnValueGearChar{});

  // Weapons have properties 0 to 10, so number 11 and its 99 are ignored. Damage is 20 + 5 + 1 +
  // 2, and the wing's main stat of 10 makes it 38.
  const Gear weapon = item(kind::weapon, 20, {0, 0, 11}, {1, 2, 99});
  weapon->valueUpgrade = 5;
  // A property without a value, as the helmet's last and the wing's, adds nothing; nor does a value without
  // one.
  const ReturnValueGearChar totals = CreateGearControl::getValueGear(
      weapon, item(kind::helmet, 100, {0, 3, 2}, {4, 6}), item(kind::body, 30, {1, 4}, {50, 7, 8}),
      item(kind::ring, 40, {3, 3, 0}, {2.7f, 3.9f, 1.5f}), item(kind::wing, 10, {8, 2, 1}, {9, 1}));
  // Each TimeBonus value loses its fraction before the sum: 2.7 and 3.9 give 2 + 3 = 5, not 6.
  // Heal joins the helmet's 100 and the body's 50.
  EXPECT_EQ(totals, (ReturnValueGearChar{.Damage = 38,
                                         .PerCrit = 1.5f,
                                         .DamageCritD = 40,
                                         .Gold = 8,
                                         .PerHealth = 4,
                                         .Heal = 150,
                                         .Amor = 36,
                                         .TimeBonus = 5,
                                         .Exp = 9}));
}

TEST(GearTexts, TellOfPropertiesGradesAndTheWornItem) {
  const Gear sword = item(kind::weapon, 12.5f, {2, 11}, {3.5f, 1});
  // Position 0 holds property 2, whose span in the table is 1 to 6; position 1 holds property 11,
  // which the table lacks.
  EXPECT_EQ(propertyText(kind::weapon, *sword, 0, oneWeapon()),
            "Crits Chance: 3.5 %  <color=green> (1-6 %)  </color>");
  EXPECT_EQ(propertyText(kind::weapon, *sword, 1, oneWeapon()), "");
  sword->valueProperties.pop_back();
  EXPECT_EQ(propertyText(kind::weapon, *sword, 0, oneWeapon()),
            "Crits Chance: 3.5 %  <color=green> (1-6 %)  </color>");
  sword->valueProperties.pop_back();
  EXPECT_EQ(propertyText(kind::weapon, *sword, 0, oneWeapon()), "") << "a property without a value";
  sword->indexProperties = {4};
  sword->valueProperties = {2};
  EXPECT_EQ(propertyText(kind::weapon, *sword, 0, oneWeapon()), "") << "one that the model does not roll";

  const Gear better = item(kind::weapon, 20);
  EXPECT_EQ(comparisonText(*sword, nullptr), "12.50   <color=green> (+12.5)<sprite=6></color>");
  EXPECT_EQ(comparisonText(*sword, sword.get()), "12.50   <color=green> (+0.00)<sprite=6></color>");
  EXPECT_EQ(comparisonText(*sword, better.get()), "12.50   <color=red> (-7.50)<sprite=7></color>");
  EXPECT_EQ(gainText(*sword, nullptr), "+12.50<sprite=6>");
  EXPECT_EQ(gainText(*better, sword.get()), "+7.50<sprite=6>");
  EXPECT_EQ(gainText(*sword, sword.get()), "");

  sword->TypeRate = rarity::epic;
  // The rarity stays epic in both checks, so the numeral and the colour follow the model.
  sword->indexImage = 4;
  EXPECT_EQ(gradeText(*sword), "<color=#b7b144>Epic II</color>");
  sword->indexImage = 15;
  EXPECT_EQ(gradeText(*sword), "<color=#b74444>Epic III</color>");
}

TEST(GearPrices, RiseWithLevelModelAndRarity) {
  const struct {
    int kind, model, level;
    float rarity, gold;
  } cases[]{{kind::weapon, 0, 0, rarity::rare, 19},
            {kind::weapon, 0, 1, rarity::rare, 48},
            {kind::weapon, 0, 0, rarity::epic, 48},
            {kind::weapon, 1, 0, rarity::legend, 1199},
            {kind::helmet, 0, 0, rarity::rare, 15},
            {kind::wing, 0, 0, rarity::rare, 13},
            {kind::weapon, 3, 3, 50, 0}};
  // The last case has a rarity that is none of the three, and its price is 0.
  for (const auto& [kind, model, level, rarity, gold] : cases) {
    const Gear priced = item(kind, 1);
    priced->indexImage = model;
    priced->levelGear = level;
    priced->TypeRate = rarity;
    EXPECT_EQ(ReturnPriceUpgrade(*priced), gold);
  }
}

TEST(StatUpgrades, CostGoldAndEveryFifthGems) {
  const core::BaseGame curve{.baseUp = 2, .valueUp = 1, .basePriceUp = 100, .valuePriceUp = 0.5f};
  // Each purchase adds baseUp plus its own number times valueUp: 3 + 4 = 7 after two, and 5 more
  // for the third makes 12.
  EXPECT_EQ(statBonus(curve, 2), 7);
  EXPECT_EQ(nextStatBonus(curve, 2), 12);
  EXPECT_EQ(statPrice(curve, 2), (Price{menus::Goods::gold, 354}));
  // The purchase being priced is bought + 1. The 5th costs 10 gems, the 10th 20 and the 50th 100,
  // where the price stays: the 105th costs no more.
  for (const auto& [bought, gems] : {std::pair{4.f, 10.f}, {9, 20}, {49, 100}, {104, 100}}) {
    EXPECT_EQ(statPrice(curve, bought), (Price{menus::Goods::gems, gems})) << bought;
  }
}

TEST(SkillTables, GivePricesAndTheCardsColumns) {
  SkillTable skill;
  skill.FirstGold = 100, skill.VPrice = 2, skill.scalePrice = 0.5f;
  EXPECT_EQ(skill.CalculatorPrice(1), 100);
  EXPECT_EQ(skill.CalculatorPrice(10), 5050);

  skill.value = {25, 30};
  skill.countDown = {9.5f, 9};
  skill.txtvalue1 = "Damage", skill.txtype1 = "%";
  EXPECT_EQ(skill.columns(1, 0), (SkillColumns{"Damage\n\nDamage", "25%\n\n30%"}));
  skill.txtvalue2 = "Wait", skill.txttype2 = "s";
  // The current level comes first, then a blank line and the next level. Level 0 has no entry of
  // its own, so it shows +0 and the 12 passed in, followed by level 1 with 25 and 9.5. The last
  // level has no second block.
  EXPECT_EQ(skill.columns(0, 12).values, "+0%\n12s\n\n25%\n9.5s");
  EXPECT_EQ(skill.columns(maxSkillLevel, 0).labels, "Damage\nWait");
}

TEST(GearData, EveryModelRollsEveryPropertyOfItsKindAndNoOther) {
  const auto content = app::openContent();
  const auto& values = engine::loadRecord<ListValueGearProperties>(*content, ListValueGearProperties::path);
  // Indexed by kind, so the numbers follow the order of the kind codes.
  constexpr PerKind<std::size_t> models{16, 16, 16, 16, 6}, properties{11, 5, 5, 9, 9};
  for (const int kind : kind::all) {
    EXPECT_EQ(values.models(kind).size(), models[kind]);
    for (const ListValueGear& model : values.models(kind)) EXPECT_EQ(model.value.size(), properties[kind]);
  }
}

}  // namespace
}  // namespace equipment
