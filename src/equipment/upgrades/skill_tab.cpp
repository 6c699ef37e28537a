/*
 * Runs the skill tab: a row of skills, one of them selected, and a card that describes it. Levels,
 * points, values and cooldowns live in the settings, so they are read afresh on each call and not
 * cached here. A purchase goes from SkillUIControl::BuyGold to the selected skill, which pays,
 * stores the new level and derives the hero's numbers from it; the tab then redraws the card.
 */
#include "equipment/upgrades/skill_tab.hpp"

#include <algorithm>

#include "core/analytics.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/purchase.hpp"
#include "equipment/upgrades/skill_card.hpp"
#include "menus/hub/notice.hpp"

namespace equipment {

namespace keys = core::keys;

REGISTER_COMPONENT(SkillObjControl);
REGISTER_COMPONENT(SkillUIControl);

void SkillObjControl::describe(engine::Type<SkillObjControl>& type) {
  using S = SkillObjControl;
  type.field("skill", &S::skill).field("Eff", &S::Eff).field("img", &S::img).field("spr", &S::spr);
}

bool SkillObjControl::unlocked() const { return settings().get(keys::skillUnlocked(skill->name)) != 0; }

// Clamped so that a stored level outside the tables cannot index past their ends.
int SkillObjControl::level() const {
  return std::clamp(settings().get(keys::skillLevel(skill->name)), 0, maxSkillLevel);
}

void SkillObjControl::Init() {
  img->sprite = spr[unlocked() ? 1 : 0];
  // Level 0 has no table entry, and valueAt(0) would throw, so nothing is stored for it.
  if (!unlocked() || level() == 0) return;
  settings().set(keys::skillValue(skill->name), skill->valueAt(level()));
  if (!skill->isPassive) settings().set(keys::skillCountdown(skill->name), skill->cooldownAt(level()));
}

// Leaves skill points aside; SkillUIControl::Check tests those once for the whole row.
bool SkillObjControl::Check() const {
  return unlocked() && level() < maxSkillLevel && canAfford(*this, {menus::Goods::gold, price()});
}

// Does not test unlocked(); the tab does so before calling.
bool SkillObjControl::BuyGold() {
  SkillUIControl& tab = *SkillUIControl::Instance;
  if (tab.Skillpoint() <= 0) {
    menus::showNotice(menus::notice::noSkillPoint);
    return false;
  }
  // Paying comes last because it takes the gold at once; any refusal after it would cost the
  // player.
  if (level() >= maxSkillLevel || !pay(*this, {menus::Goods::gold, price()})) return false;

  tab.setSkillpoint(tab.Skillpoint() - 1);
  settings().set(keys::skillLevel(skill->name), level() + 1);
  // Init() reads the level back from the settings, so it must follow the line that stores it, and
  // precede the flush so that the new value and cooldown are written too.
  Init();
  settings().flush();
  cheer();
  core::AnalyticsControl::Instance->SetUserProperties("Level_" + skill->nameSkill + "_Skill",
                                                      std::to_string(level()));
  return true;
}

void SkillUIControl::describe(engine::Type<SkillUIControl>& type) {
  using S = SkillUIControl;
  type.field("inforControl", &S::inforControl).field("arrow", &S::arrow).field("sparkle", &S::sparkle_);
  type.field("skillpointTxt", &S::skillpointTxt);
  type.method("clickinforSkill", &S::clickinforSkill).method("BuyGold", &S::BuyGold);
}

void SkillUIControl::onLoad() {
  for (SkillObjControl* skill : object().findAll<SkillObjControl>()) skillObj.emplace_back(skill);
}

void SkillUIControl::onEnable() {
  // Set first, since skills reach the tab through Instance.
  Instance = this;
  for (const auto& skill : skillObj) skill->Init();
  // Stores the same number again, for the sake of the label.
  setSkillpoint(Skillpoint());
  sparkle_->setActive(false);
  clickinforSkill(0);
}

void SkillUIControl::setSkillpoint(int points) {
  settings().set(keys::skillpoint, points);
  skillpointTxt->setText(std::to_string(points));
}

void SkillUIControl::clickinforSkill(int index) {
  // selected() goes by indexSelect, so this must come first. An index outside the row throws
  // there.
  indexSelect = index;
  const SkillObjControl& chosen = selected();
  const SkillTable& skill = *chosen.skill;
  arrow->setActive(chosen.unlocked() && chosen.level() < maxSkillLevel);
  if (chosen.unlocked()) {
    const SkillColumns columns =
        skill.columns(chosen.level(), settings().get(keys::skillCountdown(skill.name)));
    inforControl->ChangeUI(chosen.spr[1], skill, chosen.level(), columns, chosen.price(), index);
  } else {
    inforControl->ChangeUI(chosen.spr[1], skill, index);
  }
  for (const auto& other : skillObj) other->Eff->setActive(other == &chosen);
}

// Without a point the skills are not asked at all.
bool SkillUIControl::Check() const {
  return Skillpoint() > 0 && std::ranges::any_of(skillObj, [](const auto& skill) { return skill->Check(); });
}

void SkillUIControl::BuyGold() {
  if (!selected().unlocked() || !selected().BuyGold()) return;
  playPurchaseSound();
  // Redraws the card with the new level, its next price and, at the last level, no arrow.
  clickinforSkill(indexSelect);
  click();
  sparkle_->setActive(true);
}

}  // namespace equipment
