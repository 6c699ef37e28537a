/*
 * Draws one item cell: `show` goes through `showPicture`, which resets the cell to the first frame
 * and level 0, and only then sets the item's own frame and level, so these calls must keep their
 * order.
 */
#include "equipment/gear/gear_cell.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"

namespace equipment {

REGISTER_COMPONENT(GearCell);

void GearCell::describe(engine::Type<GearCell>& type) {
  type.field("frame", &GearCell::frame_).field("frames", &GearCell::frames_).field("icon", &GearCell::icon_);
  type.field("levelObj", &GearCell::levelObj).field("levelTxt", &GearCell::levelTxt);
}

void GearCell::show(const GearBase& item) {
  showPicture(CreateGearControl::Instance->iconOf(item));
  // `at` throws when the rank has no place among the four frames.
  frame_->sprite = frames_.at(static_cast<std::size_t>(item.rarityRank()));
  showLevel(item.levelGear);
}

void GearCell::showPicture(const engine::Sprite* picture) {
  icon_->sprite = picture;
  frame_->sprite = frames_.front();
  showLevel(0);
}

void GearCell::showLevel(int level) {
  levelObj->setActive(level > 0);
  levelTxt->setText("+" + std::to_string(level));
}

}  // namespace equipment
