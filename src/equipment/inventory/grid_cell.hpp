#pragma once

#include "core/behaviour.hpp"
#include "equipment/gear/gear.hpp"

namespace engine {
class Text;
}

namespace equipment {

class GearCell;

/// One cell of the equipment screen's grid.
class GearObjUI final : public core::Behaviour {
 public:
  static void describe(engine::Type<GearObjUI>& type);

  /// Shows the item at a place among the kind's items that are not worn and gives 1, or hides and gives 0 if
  /// there is none.
  int Init(int place, int kind);
  /// Opens the item's popup.
  void ClickMe();
  /// The item on show; none while the cell is hidden.
  Gear shown() const { return object().active() ? shown_ : nullptr; }

 private:
  Gear shown_;
  int indexGear = 0;  ///< The place in the grid.
  int _typeGear = 0;
  engine::Ref<GearCell> img;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> txtmesh;  ///< The gain over the worn item,
  engine::Ref<engine::Object> txt;    ///< and what holds it.
};

}  // namespace equipment
