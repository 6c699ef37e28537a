/*
 * Fills the skill card for either an unlocked or a locked skill. Both ChangeUI overloads let
 * show() write the icon, texts and pips they have in common, then set the price, coin, padlock and
 * button themselves. The same card is reused for one skill after another, so each overload must
 * set all of these or the previous skill's state would remain.
 */
#include "equipment/upgrades/skill_card.hpp"

#include "core/numbers.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace equipment {

REGISTER_COMPONENT(InfoSkillControl);

void InfoSkillControl::describe(engine::Type<InfoSkillControl>& type) {
  using I = InfoSkillControl;
  type.field("ava", &I::ava).field("NameSkill", &I::NameSkill).field("InforSkill", &I::InforSkill);
  type.field("requireLevel", &I::requireLevel).field("Level", &I::Level);
  type.field("CurrentText", &I::CurrentText).field("valueTxt", &I::valueTxt);
  type.field("goldText", &I::goldText).field("coin", &I::coin_).field("Goldbt", &I::Goldbt);
  type.field("LevelImg", &I::LevelImg).field("sprlvp", &I::sprlvp).field("padlock", &I::padlock_);
}

std::string InfoSkillControl::GetString(float value) { return core::compact(value); }

// From maxSkillLevel on there is no next level: the price reads "Max", and the coin and the
// requirement go.
void InfoSkillControl::ChangeUI(const engine::Sprite* icon, const SkillTable& skill, int level,
                                const SkillColumns& columns, float gold, int index) {
  show(icon, skill, level, columns, index);
  const bool mastered = level >= maxSkillLevel;
  goldText->setText(mastered ? "Max" : GetString(gold));
  coin_->setActive(!mastered);
  requireLevel->setText(mastered ? "" : "Require 1 skill point.");
  padlock_->setActive(false);
  // Undoes the disabling that a locked skill shown earlier leaves behind.
  Goldbt->interactable = true;
}

// Level 0 and empty columns leave the card with no lit pips and no numbers.
void InfoSkillControl::ChangeUI(const engine::Sprite* icon, const SkillTable& skill, int index) {
  show(icon, skill, 0, {}, index);
  goldText->setText("Locked");
  coin_->setActive(false);
  requireLevel->setText(skill.dieukien);
  padlock_->setActive(true);
  Goldbt->interactable = false;
}

void InfoSkillControl::show(const engine::Sprite* icon, const SkillTable& skill, int level,
                            const SkillColumns& columns, int index) {
  ava->sprite = icon;
  NameSkill->setText(skill.nameSkill);
  InforSkill->setText(skill.infor);
  Level->setText("Lv." + std::to_string(level));
  CurrentText->setText(columns.labels);
  valueTxt->setText(columns.values);
  // Counts down once per pip, so level 3 lights the first three and hides the rest; running below
  // zero does no harm.
  int lit = level;
  for (engine::Image* pip : LevelImg->findAll<engine::Image>()) {
    pip->sprite = sprlvp.at(static_cast<std::size_t>(index));
    pip->object().setActive(lit-- > 0);
  }
}

}  // namespace equipment
