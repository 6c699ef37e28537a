/*
 * Checks how a reward table's kind turns into the kind of gear that falls in battle. One battle
 * serves all cases: each puts its own table into the running waves, asks for a drop near the hero,
 * and looks at the gear that became active. The map's table is put back and the dropped gear
 * switched off between cases, so that none affects the next.
 */
#include "battle/pickups/gear_drop.hpp"
#include "core/tuning.hpp"
#include "equipment/gear/gear.hpp"
#include "support/battle.hpp"

namespace {

using Rewared = core::BaseRewardedEndGame::Rewared;
namespace kind = equipment::kind;

class RewardTable : public support::BattleTest {};

// A table names its kinds in an order of its own, and only the four kinds that fight or guard drop in battle.
TEST_F(RewardTable, DropsGearOfItsOwnKindAndOnlyOfTheFourThatCanDrop) {
  struct Case {
    Rewared reward;
    std::optional<int> drops;
  };
  const Case cases[]{
      {Rewared::none, std::nullopt},   {Rewared::gold, std::nullopt}, {Rewared::exp, std::nullopt},
      {Rewared::weapon, kind::weapon}, {Rewared::armor, kind::body},  {Rewared::helmet, kind::helmet},
      {Rewared::ring, kind::ring},     {Rewared::wing, std::nullopt},
  };
  constexpr int model = 5;

  enterEmptyField({core::Mode::easy, 1});
  const core::BaseRewardedEndGame* mapTable = waves().rewaredNormal;
  for (const auto& [reward, drops] : cases) {
    // A single row with a weight leaves nothing to chance, so the model of the drop is known.
    const core::BaseRewardedEndGame table{.rewaredType = reward,
                                          .rewaredNormals = {{.id = model, .rate = 1}}};
    waves().rewaredNormal = &table;
    manager().CreateDo(hero().object().position() + engine::Vec3{3, 1, 0});
    std::vector<battle::GearInGameControl*> dropped = active<battle::GearInGameControl>();
    // Restored before the checks, because a failing ASSERT leaves the test while the waves would
    // still point at this round's local table.
    waves().rewaredNormal = mapTable;

    ASSERT_EQ(dropped.size(), drops ? 1u : 0u) << static_cast<int>(reward);
    if (!drops) continue;
    EXPECT_EQ(dropped[0]->g->TypeGear, *drops) << static_cast<int>(reward);
    EXPECT_EQ(dropped[0]->g->indexImage, model);
    // Otherwise the next round would find this drop among the active ones and count two.
    dropped[0]->object().setActive(false);
  }
}

}  // namespace
