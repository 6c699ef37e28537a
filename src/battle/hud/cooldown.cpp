#include "battle/hud/cooldown.hpp"

#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace battle {

REGISTER_COMPONENT(GrayUISkillControl);

void GrayUISkillControl::describe(engine::Type<GrayUISkillControl>& type) {
  type.field("_bar", &GrayUISkillControl::_bar)
      .field("TimeText", &GrayUISkillControl::TimeText)
      .field("ready", &GrayUISkillControl::ready_);
}

void GrayUISkillControl::CallActive(float value) {
  OriCount = CurrentCount = value;
  // Read from its end rather than counted down, so that it ends with the hero's own timer and a press shows
  // the whole time on its own frame, even when this updates later in that frame.
  endsAt_ = time().now + value;
  object().setActive(true);
  ready_->setActive(false);
  _bar->fill = 1;
  TimeText->setText(core::numberText(value));
  isCountDown = true;
}

void GrayUISkillControl::onUpdate() {
  if (!isCountDown) return;
  const auto left = static_cast<float>(endsAt_ - time().now);
  if (left <= engine::Time::tolerance) {
    isCountDown = false;
    object().setActive(false);
    ready_->setActive(true);
    return;
  }
  if (left >= CurrentCount) return;  // No time has passed since it was last shown.
  CurrentCount = left;
  _bar->fill = CurrentCount / OriCount;
  // A countdown drops the rest: "7.5" becomes "7.4" as soon as less than 7.5 seconds are left.
  TimeText->setText(core::truncatedText(CurrentCount + engine::Time::tolerance, 1));
}

}  // namespace battle
