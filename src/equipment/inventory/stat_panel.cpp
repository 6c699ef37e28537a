/*
 * Fills the labels of the stat panel from the hero in the scene, or with fixed zeros when there is
 * none. A refresh first makes the hero recompute, then copies his own fields and the gear bonuses
 * in rtValue into the labels. No value is kept here, so the panel shows the state of the last
 * refresh() until the next.
 */
#include "equipment/inventory/stat_panel.hpp"

#include "battle/hero/hero.hpp"
#include "engine/ui/text.hpp"
#include "equipment/inventory/equipment_screen.hpp"

namespace equipment {

REGISTER_COMPONENT(HeroStatPanel);

void HeroStatPanel::describe(engine::Type<HeroStatPanel>& type) {
  using P = HeroStatPanel;
  type.field("atk", &P::atk).field("amor", &P::amor).field("health", &P::health);
  type.field("crits", &P::crits).field("critdam", &P::critdam).field("damskill", &P::damskill);
  type.field("healing", &P::healing).field("damageafskill", &P::damageafskill);
  type.field("damageafatk", &P::damageafatk)
      .field("damageboss", &P::damageboss)
      .field("colddown", &P::colddown);
  type.field("gold", &P::gold).field("exp", &P::exp).field("time", &P::time);
  type.field("atkText", &P::atkText).field("armorText", &P::armorText).field("healthText", &P::healthText);
}

void HeroStatPanel::refresh() {
  battle::PlayerControl* hero = battle::PlayerControl::Instance;
  if (!hero) return showNoHero();
  // Must come before the reads below, which take the hero's fields as they stand.
  hero->GetInforPlayer();

  const auto show = [](const Label& label, float value, const char* unit = "") {
    label->setText(GearUIControl::GetString(value) + unit);
  };
  // Added for display only and not written back to the hero: a PerScreat of 10 reads "15%".
  constexpr float shownBaseCritChance = 5;
  const ReturnValueGearChar& gear = hero->rtValue;
  // Attack, armour and health each have two labels, written in one loop so that both show the same
  // number.
  for (const Label& label : {atk, atkText}) show(label, hero->OriDamage);
  for (const Label& label : {amor, armorText}) show(label, hero->shield);
  for (const Label& label : {health, healthText}) show(label, hero->hp);
  show(crits, hero->PerScreat + shownBaseCritChance, "%");
  // An amount of damage and not a percentage, hence no unit: the critical hit worked out from
  // OriDamage, plus the gear's bonus.
  show(critdam, hero->criticalOf(hero->OriDamage) + gear.DamageCritD);
  show(damskill, gear.DamageSkill, "%");
  show(healing, gear.Healing);
  show(damageafskill, gear.DamageAfterSkill, "%");
  show(damageafatk, gear.DamageCombo, "%");
  show(damageboss, gear.DamageBoss, "%");
  show(colddown, gear.CoolDown, "%");
  show(gold, gear.Gold, "%");
  show(exp, gear.Exp, "%");
  show(time, static_cast<float>(gear.TimeBonus), " s");
}

// Writes literals, since without a hero there is nothing to format.
void HeroStatPanel::showNoHero() {
  for (const Label& label : {atk, amor, health, crits, critdam, healing}) label->setText("0");
  for (const Label& label : {damskill, damageboss, colddown, gold, exp}) label->setText("0%");
  damageafskill->setText(" 0%");
  damageafatk->setText("0% ");
  time->setText("0s");
}

}  // namespace equipment
