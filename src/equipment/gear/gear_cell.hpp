#pragma once

#include "core/behaviour.hpp"
#include "equipment/gear/gear.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace equipment {

/// The picture of an item wherever one is shown (the template `equipment/cell`): its icon in a frame of its
/// rarity, and its level. It needs the scene's `CreateGearControl`.
class GearCell final : public core::Behaviour {
 public:
  static void describe(engine::Type<GearCell>& type);

  void show(const GearBase& item);
  /// Any other picture in the plain frame: an empty slot, gold, gems.
  void showPicture(const engine::Sprite* picture);
  /// "+3" on its badge, which is hidden at level 0.
  void showLevel(int level);

 private:
  engine::Ref<engine::Image> frame_, icon_;
  engine::Ref<engine::Object> levelObj;
  engine::Ref<engine::Text> levelTxt;
  std::array<const engine::Sprite*, 4> frames_{};  ///< By `GearBase::rarityRank`.
};

}  // namespace equipment
