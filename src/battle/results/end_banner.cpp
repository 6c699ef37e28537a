/*
 * Shows a picture, a caption and an animation for the reason the battle ended, chosen by one
 * index.
 */
#include "battle/results/end_banner.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace battle {

REGISTER_COMPONENT(TextEndControl);

void TextEndControl::describe(engine::Type<TextEndControl>& type) {
  type.field("anh", &TextEndControl::anh)
      .field("spr", &TextEndControl::spr)
      .field("caption", &TextEndControl::caption_)
      .field("captions", &TextEndControl::captions_)
      .field("animator", &TextEndControl::animator)
      .method("Deavtive", &TextEndControl::Deavtive);
}

void TextEndControl::init(int index) {
  object().setActive(true);
  // spr and captions_ share the index, so both must be filled in the order of the reasons; at
  // throws for an index outside 0 to 2.
  anh->sprite = spr.at(index);
  anh->setNativeSize();
  caption_->setText(captions_.at(index));
  animator->play(index == cleared ? "clear" : "defeat");
}

}  // namespace battle
