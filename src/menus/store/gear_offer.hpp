#pragma once

#include <string>
#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace equipment {
struct GearBase;
}

namespace menus {

class itemRewardShop;

/// The offer, after a battle, of the piece that the worn set lacks.
class SaleInventoryIngame final : public core::Behaviour {
 public:
  static inline engine::Ref<SaleInventoryIngame> Instance;
  static void describe(engine::Type<SaleInventoryIngame>& type);

  /// A weapon, helmet or armour of the blue (0), yellow or red set. Anything else changes nothing.
  void Init(int Typegear, int indexGear);
  void Buy();
  /// Shows what was received; a battle has no reward popup.
  void showInventory(const equipment::GearBase& g, float count);
  void Destroythis() { object().destroy(); }

 private:
  void onCreate() override { Instance = this; }

  engine::Ref<engine::Image> imgDo;  ///< The piece.
  engine::Ref<engine::Text> tms;     ///< The question.
  engine::Ref<engine::Object> rewardedObj;
  std::vector<engine::Ref<itemRewardShop>> itemrewarded;
  std::string idProduct;
};

}  // namespace menus
