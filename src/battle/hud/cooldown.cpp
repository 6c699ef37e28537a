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
  object().setActive(true);
  ready_->setActive(false);
  _bar->fill = 1;
  TimeText->setText(core::numberText(value));
  isCountDown = true;
}

void GrayUISkillControl::onUpdate() {
  if (!isCountDown) return;
  CurrentCount -= time().delta;
  if (CurrentCount <= engine::Time::tolerance) {
    isCountDown = false;
    object().setActive(false);
    ready_->setActive(true);
    return;
  }
  _bar->fill = CurrentCount / OriCount;
  TimeText->setText(core::fixedText(CurrentCount, 1));
}

}  // namespace battle
