/*
 * Shows a boss's health as a fill and a percentage, with a second fill that sinks after it.
 */
#include "enemies/bosses/boss_bar.hpp"

#include <fmt/core.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace enemies {

REGISTER_COMPONENT(BossHp);

void BossHp::describe(engine::Type<BossHp>& type) {
  type.field("bar", &BossHp::bar)
      .field("t", &BossHp::t)
      .field("name", &BossHp::name_)
      .field("portrait", &BossHp::portrait_)
      .field("trail", &BossHp::trail_)
      .field("trailSpeed", &BossHp::trailSpeed_);
}

void BossHp::present(const std::string& name, const engine::Sprite* portrait) {
  object().setActive(true);
  name_->setText(name);
  portrait_->sprite = portrait;
  Change(1, 1);
}

// Health at or below zero shows as empty; 150 of 400 fills 0.375 and reads 37.50%.
void BossHp::Change(float cur, float ori) {
  bar->fill = cur > 0 ? cur / ori : 0;
  t->setText(fmt::format("{:.2f}%", 100 * bar->fill));
}

// The larger value wins, so the trail stops at the bar and jumps up with it.
void BossHp::onUpdate() { trail_->fill = std::max(bar->fill, trail_->fill - trailSpeed_ * time().delta); }

}  // namespace enemies
