#pragma once

#include <array>
#include <memory>

#include "battle/pickups/pickup.hpp"

namespace engine {
class Rig;
class SpriteRenderer;
}  // namespace engine
namespace equipment {
struct GearBase;
}

namespace battle {

/// A dropped item of gear: "do" of the pool "item".
class GearInGameControl final : public Pickup {
 public:
  static void describe(engine::Type<GearInGameControl>& type);

  /// Drops an item of a random kind that suits the map.
  void Init(engine::Vec3 position);
  void Init(engine::Vec3 position, std::shared_ptr<equipment::GearBase> gear);
  /// Picked up.
  void Des();

  std::shared_ptr<equipment::GearBase> g;

 private:
  engine::Ref<engine::SpriteRenderer> spr;
  engine::Ref<engine::Rig> shine;             ///< The light around it, in the colour of its rarity.
  std::array<engine::Color, 3> rarityColors;  ///< Rare, Epic, Legend.
};

/// A new weapon, helmet, body armour or ring that suits the current map.
std::shared_ptr<equipment::GearBase> randomGearForMap(engine::Random& random);

}  // namespace battle
