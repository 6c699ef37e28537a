/*
 * Swaps the picture, name and weather of the world on show. `Change` only stores the index;
 * `ChangeImage` takes no argument and draws whatever is stored, so the index is set before either
 * path leads to it.
 */
#include "menus/level_map/world_picture.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace menus {

REGISTER_COMPONENT(bgUiSlmapControl);

void bgUiSlmapControl::describe(engine::Type<bgUiSlmapControl>& type) {
  using B = bgUiSlmapControl;
  type.field("animator", &B::animator).field("img", &B::img).field("spr", &B::spr);
  type.field("nameImg", &B::nameImg).field("nameSpr", &B::nameSpr).field("weather", &B::weather);
  type.method("ChangeImage", &B::ChangeImage);
}

void bgUiSlmapControl::Change(int index, bool playAnim) {
  vinl = static_cast<std::size_t>(index);
  if (playAnim) {
    ChangeImage();
  } else {
    animator->play("run");
  }
}

void bgUiSlmapControl::ChangeImage() {
  // `at` throws on an index out of range, a negative one included, so the unchecked lookup below
  // it is reached only with a good one.
  img->sprite = spr.at(vinl);
  nameImg->setText(nameSpr[vinl]);
  for (std::size_t i = 0; i < weather.size(); ++i) weather[i]->setActive(i == vinl);
}

}  // namespace menus
