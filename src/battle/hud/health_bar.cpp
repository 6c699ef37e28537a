/*
 * Shows the hero's health as a bar with a text, and a second bar that trails behind it. A change
 * moves the main bar at once; the updates then let the trail catch up.
 */
#include "battle/hud/health_bar.hpp"

#include "battle/hud/display_texts.hpp"
#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace battle {

REGISTER_COMPONENT(hpPlayerControl);

void hpPlayerControl::describe(engine::Type<hpPlayerControl>& type) {
  type.field("t", &hpPlayerControl::t)
      .field("bar", &hpPlayerControl::bar)
      .field("trail", &hpPlayerControl::trail_)
      .field("trailSpeed", &hpPlayerControl::trailSpeed_);
}

void hpPlayerControl::change(float value, float cur, float Ori) {
  if (bar) bar->fill = std::clamp(value, 0.f, 1.f);
  if (t) t->setText(healthText(cur, Ori));
}

std::string hpPlayerControl::GetString(float value) { return core::compact(value); }

void hpPlayerControl::onUpdate() {
  // With the bar at 0.6, the trail at 1 and a speed of 0.5, a frame of 0.1 seconds brings the
  // trail to 0.95, and it stops at 0.6. After healing, the maximum lifts it to the bar at once.
  if (bar && trail_) trail_->fill = std::max(bar->fill, trail_->fill - trailSpeed_ * time().delta);
}

}  // namespace battle
