#pragma once

#include "core/behaviour.hpp"
#include "equipment/gear/gear.hpp"

namespace engine {
class Text;
}
namespace equipment {
class GearCell;
}

namespace battle {

/// One slot of an end panel's loot: an item that was picked up, or the offer of a free one.
class UIGearEndGame final : public core::Behaviour {
 public:
  static void describe(engine::Type<UIGearEndGame>& type);

  /// With neither an item nor the offer, the slot is hidden.
  void Init(const equipment::Gear& g, bool isFree);
  void ShowAds();

 private:
  engine::Ref<engine::Text> t;
  engine::Ref<equipment::GearCell> img;  ///< The picture, with the item's level.
  const engine::Sprite* spr = nullptr;   ///< The picture of the offer.
  engine::Ref<engine::Object> offer_;    ///< The video badge and the button of the offer.
  bool isfree = false;
};

}  // namespace battle
