/*
 * Shows experience as a bar and a text; change sets both from the figures it is handed and keeps
 * none of them.
 */
#include "battle/experience_bar.hpp"

#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace battle {

REGISTER_COMPONENT(ExpPlayerControl);

void ExpPlayerControl::describe(engine::Type<ExpPlayerControl>& type) {
  type.field("t", &ExpPlayerControl::t).field("bar", &ExpPlayerControl::bar);
}

void ExpPlayerControl::change(float value, std::int64_t cur, std::int64_t Ori) {
  // Only the bar is limited: a share of 1.2 fills it whole, while the text still shows cur as
  // given.
  bar->fill = std::clamp(value, 0.f, 1.f);
  t->setText("EXP: " + core::compact(static_cast<double>(cur)) + "/" +
             core::compact(static_cast<double>(Ori)));
}

}  // namespace battle
