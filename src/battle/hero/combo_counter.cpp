/*
 * Counts the hits of a combo and turns them into a critical bonus for the hero. Hit adds to the
 * count, updates the texts and passes the bonus on; EndHit, which a clip can call by name, clears
 * the counter and the hero's combo figures.
 */
#include "battle/hero/combo_counter.hpp"

#include <fmt/core.h>

#include "battle/hero/hero.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/text.hpp"

namespace battle {

REGISTER_COMPONENT(HitTextControl);

void HitTextControl::describe(engine::Type<HitTextControl>& type) {
  type.field("textCrit", &HitTextControl::textCrit)
      .field("textBonus", &HitTextControl::textBonus)
      .field("anim", &HitTextControl::anim)
      .method("EndHit", &HitTextControl::EndHit);
}

void HitTextControl::Hit(int hit) {
  count += hit;
  textCrit->setText(fmt::format("{} hit!", count));
  anim->play("HitAnim");
  // The bonus so far is an input too, so this must run before it is overwritten.
  bonus = comboBonus(count, bonus, textBonus->object().active());
  textBonus->setText(bonus > 0 ? fmt::format("+ {}% crit", bonus) : "");
  // The counter goes on without a hero, as Instance is null once he is gone.
  if (PlayerControl* hero = PlayerControl::Instance) hero->critalBonus = static_cast<float>(bonus);
}

void HitTextControl::EndHit() {
  bonus = count = 0;
  if (PlayerControl* hero = PlayerControl::Instance) {
    hero->critalBonus = 0;
    hero->currentComboDamage = 0;
  }
}

}  // namespace battle
