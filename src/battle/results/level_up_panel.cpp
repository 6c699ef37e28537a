/*
 * Shows old and new values side by side when the hero has gained a level. describeGrowth works out
 * both sides and hands them to Init, which writes them. ActiveThis then opens the panel after a
 * delay, or ActiveNow at once, both by way of CallActive.
 */
#include "battle/results/level_up_panel.hpp"

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "core/numbers.hpp"
#include "core/skill_slots.hpp"
#include "core/sound_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/text.hpp"

namespace battle {

REGISTER_COMPONENT(LevelUpControl);

void LevelUpControl::describe(engine::Type<LevelUpControl>& type) {
  type.field("LvText", &LevelUpControl::LvText)
      .field("oldskillpoint", &LevelUpControl::oldskillpoint)
      .field("skillpoint", &LevelUpControl::skillpoint)
      .field("oldAtk", &LevelUpControl::oldAtk)
      .field("atk", &LevelUpControl::atk)
      .field("oldDef", &LevelUpControl::oldDef)
      .field("def", &LevelUpControl::def)
      .field("oldHp", &LevelUpControl::oldHp)
      .field("hp", &LevelUpControl::hp)
      .field("obj", &LevelUpControl::obj)
      .field("bg", &LevelUpControl::bg)
      .field("anim", &LevelUpControl::anim)
      .method("CallActive", &LevelUpControl::CallActive)
      .method("deActive", &LevelUpControl::deActive);
}

void LevelUpControl::Init(float oldlevel, float lv, float /*per*/, float oldatk, float atkn, float olddef,
                          float defn, float oldhp, float hpn) {
  const auto points = static_cast<float>(settings().get(core::keys::skillpoint));
  // The stored points are taken to include the new ones, so the old figure is found by
  // subtracting: going from level 4 to 6 takes off two levels' worth.
  const float gained = (lv - oldlevel) * core::skillPointsPerLevel;
  const std::pair<engine::Text*, float> numbers[]{
      {LvText, lv},     {oldAtk, oldatk},     {atk, atkn},
      {oldDef, olddef}, {def, defn},          {oldHp, oldhp},
      {hp, hpn},        {skillpoint, points}, {oldskillpoint, points - gained}};
  for (const auto& [label, value] : numbers) label->setText(core::numberText(value));
}

void LevelUpControl::describeGrowth(const PlayerControl& hero) {
  const int before = hero.oldLevel, now = settings().get(core::keys::levelnv);
  Init(static_cast<float>(before), static_cast<float>(now), 0, hero.CalculatorBaseDamage(before),
       hero.CalculatorBaseDamage(now), hero.CalculatorBaseDef(before), hero.CalculatorBaseDef(now),
       hero.CalculatorBaseHp(before), hero.CalculatorBaseHp(now));
}

// The object is active during the 1.8 seconds while its contents stay hidden; CallActive then
// brings them in.
void LevelUpControl::ActiveThis() {
  constexpr float delay = 1.8f;
  obj->setActive(false);
  bg->setActive(false);
  object().setActive(true);
  invoke("CallActive", delay);
}

void LevelUpControl::ActiveNow() {
  // An opening still pending from ActiveThis would otherwise play the animation a second time.
  cancelInvoke("CallActive");
  core::AudioControl::Instance->OnFxSound(core::AudioControl::levelUpSound);
  object().setActive(true);
  CallActive();
}

void LevelUpControl::CallActive() {
  obj->setActive(true);
  bg->setActive(true);
  anim->play("levelUp");
}

void LevelUpControl::deActive() {
  // InitUIPlayerControl holds back the buttons that leave the battle while this flag is up, so
  // hiding the panel without clearing it would keep them blocked.
  GameManager::Instance->LevelUp = false;
  object().setActive(false);
}

}  // namespace battle
