#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace equipment {

class GearCell;

/// One cell of the equipment screen's grid.
class GearObjUI final : public core::Behaviour {
 public:
  static void describe(engine::Type<GearObjUI>& type);

  /// Shows the item at a place in a kind's list and gives 1, or hides and gives 0 if there is none or it is
  /// worn.
  int Init(int place, int kind);
  /// Opens the item's popup.
  void ClickMe();

 private:
  int indexGear = 0;  ///< The place in the list.
  int _typeGear = 0;
  engine::Ref<GearCell> img;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> txtmesh;  ///< The gain over the worn item,
  engine::Ref<engine::Object> txt;    ///< and what holds it.
};

}  // namespace equipment
