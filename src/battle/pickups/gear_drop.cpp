/*
 * Creates an item of gear that suits the map, drops it and hands it to the battle when it is
 * picked up. The item is fixed at the drop, so its icon and light already show what the player
 * will get.
 */
#include "battle/pickups/gear_drop.hpp"

#include "battle/battle_manager.hpp"
#include "battle/waves/map_info.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "equipment/gear/gear_generator.hpp"

namespace battle {

using equipment::CreateGearControl;

equipment::Gear randomGearForMap(engine::Random& random) {
  // The upper bound is exclusive, so the + 1 lets rings be drawn too.
  const int kind = random.range(equipment::kind::weapon, equipment::kind::ring + 1);
  // The tower has no drop table of its own, and a watched video must pay: it borrows that of "normal".
  const WaveInfo& map = *WaveInfo::Instace;
  const core::Mode mode = core::parseMode(map.modeMap).value_or(core::Mode::normal);
  return CreateGearControl::Instance->createDrop(kind, core::modeWord(mode), map.indexMap);
}

REGISTER_COMPONENT(GearInGameControl);

void GearInGameControl::describe(engine::Type<GearInGameControl>& type) {
  type.extends<Pickup>()
      .field("spr", &GearInGameControl::spr)
      .field("shine", &GearInGameControl::shine)
      .field("rarityColors", &GearInGameControl::rarityColors);
}

void GearInGameControl::Init(engine::Vec3 position) { Init(position, randomGearForMap(random())); }

void GearInGameControl::Init(engine::Vec3 position, equipment::Gear gear) {
  g = std::move(gear);
  // A wing gets no icon here, and the renderer keeps the sprite it had.
  if (g->TypeGear != equipment::kind::wing) spr->sprite = CreateGearControl::Instance->iconOf(*g);
  // Ranks 0 and 1 share the first colour, and rank 3 takes index 2. A higher rank would make `at`
  // throw.
  shine->light = rarityColors.at(std::max(g->rarityRank(), 1) - 1);
  launch(position, {});
}

void GearInGameControl::Des() {
  if (!object().activeInScene()) return;
  GameManager& battle = *GameManager::Instance;
  // Listed among the battle's gear only if it was accepted; the drop vanishes either way.
  if (battle.receiveGear(g)) battle.gbase.push_back(g);
  vanish();
}

}  // namespace battle
