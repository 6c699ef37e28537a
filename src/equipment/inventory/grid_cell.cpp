#include "equipment/inventory/grid_cell.hpp"

#include "core/sound_service.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_cell.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "equipment/inventory/equipment_screen.hpp"
#include "equipment/inventory/gear_popup.hpp"
#include "equipment/inventory/gear_trade.hpp"
#include "equipment/purchase.hpp"

namespace equipment {
namespace {

/// The worn item stands in its slot, and the grid lists the others in their order, so that no cell is left
/// empty while an item waits out of view.
Gear listedAt(int place, int kind) {
  for (const Gear& item : AddGearControl::owned(kind)) {
    if (!item->isSelect && place-- == 0) return item;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(GearObjUI);

void GearObjUI::describe(engine::Type<GearObjUI>& type) {
  type.field("img", &GearObjUI::img).field("Name", &GearObjUI::Name);
  type.field("txtmesh", &GearObjUI::txtmesh).field("txt", &GearObjUI::txt);
  type.method("ClickMe", &GearObjUI::ClickMe);
}

int GearObjUI::Init(int place, int kind) {
  indexGear = place;
  _typeGear = kind;
  shown_ = listedAt(place, kind);
  object().setActive(shown_ != nullptr);
  if (!shown_) return 0;

  img->show(*shown_);
  Name->setText(CreateGearControl::Instance->nameOf(*shown_));
  txtmesh->setText(gainText(*shown_, AddGearControl::worn(kind).get()));
  txt->setActive(!txtmesh->text().empty());
  return 1;
}

void GearObjUI::ClickMe() {
  const Gear item = shown();
  if (!item) return;
  playScreenSound(core::AudioControl::equipmentClickSound);
  GearUIControl::Instance->inforGear->Init(item, AddGearControl::worn(_typeGear), false);
}

}  // namespace equipment
