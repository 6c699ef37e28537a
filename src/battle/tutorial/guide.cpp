#include "battle/tutorial/guide.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/text.hpp"

namespace battle {

REGISTER_COMPONENT(Guide);

void Guide::describe(engine::Type<Guide>& type) {
  type.field("words", &Guide::words_).field("bubble", &Guide::bubble_).field("padding", &Guide::padding_);
  type.field("face", &Guide::face_).field("bubbleMotion", &Guide::bubbleMotion_);
  type.field("leeway", &Guide::leeway_);
}

void Guide::say(std::string_view line) {
  // A closing line break takes no room. The text is literal because it may hold the player's name.
  words_->setLiteral(line.substr(0, line.find_last_not_of('\n') + 1));
  bubble_->setSize({bubble_->size().x, words_->textSize().y + padding_});
  words_->setLiteral(line);
  face_->play("Talk");
  bubbleMotion_->play("PopIn");
}

void Guide::makeWayFor(float x) {
  const float fromMiddle = x / world().screen().x - 0.5f;
  if (std::abs(fromMiddle) < leeway_) return;
  // The bubble turns a second time, so that its words read forwards.
  const engine::Vec3 turn{0, fromMiddle < 0 ? 180 : 0, 0};
  object().setLocalRotation(turn);
  bubble_->setLocalRotation(turn);
}

}  // namespace battle
