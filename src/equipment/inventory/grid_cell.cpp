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

Gear itemAt(int place, int kind) {
  const std::vector<Gear>& items = AddGearControl::owned(kind);
  return place < std::ssize(items) ? items[static_cast<std::size_t>(place)] : nullptr;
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
  const Gear item = itemAt(place, kind);
  object().setActive(item && !item->isSelect);
  if (!object().active()) return 0;

  img->show(*item);
  Name->setText(CreateGearControl::Instance->nameOf(*item));
  txtmesh->setText(gainText(*item, AddGearControl::worn(kind).get()));
  txt->setActive(!txtmesh->text().empty());
  return 1;
}

void GearObjUI::ClickMe() {
  const Gear item = itemAt(indexGear, _typeGear);
  if (!item || !object().active()) return;
  playScreenSound(core::AudioControl::equipmentClickSound);
  GearUIControl::Instance->inforGear->Init(item, AddGearControl::worn(_typeGear), false);
}

}  // namespace equipment
