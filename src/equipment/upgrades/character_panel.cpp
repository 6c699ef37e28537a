/*
 * Switches the character panel between its stat and skill tabs and lights the dots that announce
 * something affordable. UpgradeButton::Check asks CharacterTab, which asks the two tab controls;
 * each answer travels back up and may light a dot on the way. Opening a tab by its button clears
 * that tab's dot.
 */
#include "equipment/upgrades/character_panel.hpp"

#include "engine/ui/image.hpp"
#include "equipment/upgrades/skill_tab.hpp"
#include "equipment/upgrades/stat_upgrades.hpp"

namespace equipment {

REGISTER_COMPONENT(CharacterTab);
REGISTER_COMPONENT(UpgradeButton);

void CharacterTab::describe(engine::Type<CharacterTab>& type) {
  using C = CharacterTab;
  type.field("skillUI", &C::skillUI).field("upgradeControl", &C::upgradeControl);
  type.field("imgUpgrade", &C::imgUpgrade)
      .field("sprUpgrade", &C::sprUpgrade)
      .field("notiUpgrade", &C::notiUpgrade);
  type.field("imgSkill", &C::imgSkill).field("sprSkill", &C::sprSkill).field("notiSkill", &C::notiSkill);
  type.field("nameImg", &C::nameImg).field("sprName", &C::sprName).field("covers", &C::covers_);
  type.method("UpgradeBt", &C::UpgradeBt).method("SkillBt", &C::SkillBt).method("Close", &C::Close);
}

// The covers are the inverse of the panel: transparent while it is enabled, opaque again once it
// is disabled. The reference may be unset.
void CharacterTab::onEnable() {
  if (covers_) covers_->opacity = 0;
}

void CharacterTab::onDisable() {
  if (covers_) covers_->opacity = 1;
}

// The tab is chosen before the panel is activated, so it appears with the right one already set.
void CharacterTab::Open(int index) {
  if (index == statTab || index == skillTab) showTab(index);
  object().setActive(true);
}

void CharacterTab::UpgradeBt() {
  showTab(statTab);
  notiUpgrade->setActive(false);
}

void CharacterTab::SkillBt() {
  showTab(skillTab);
  notiSkill->setActive(false);
}

void CharacterTab::Close() { object().setActive(false); }

// Exactly one tab is active afterwards. Entry 0 of a button's sprites is the open look, so the two
// buttons use opposite indices, while sprName goes by tab number.
void CharacterTab::showTab(int index) {
  const bool stats = index == statTab;
  upgradeControl->object().setActive(stats);
  skillUI->object().setActive(!stats);
  imgUpgrade->sprite = sprUpgrade[stats ? 0 : 1];
  imgSkill->sprite = sprSkill[stats ? 1 : 0];
  nameImg->sprite = sprName[stats ? 0 : 1];
}

// Lights the dot but does not put it out when nothing is affordable; UpgradeBt does that.
bool CharacterTab::CheckUpgrade() {
  const bool affordable = upgradeControl->Check();
  if (affordable && !upgradeControl->object().active()) notiUpgrade->setActive(true);
  return affordable;
}

bool CharacterTab::CheckSkill() {
  const bool affordable = skillUI->Check();
  if (affordable && !skillUI->object().active()) notiSkill->setActive(true);
  return affordable;
}

void UpgradeButton::describe(engine::Type<UpgradeButton>& type) {
  type.field("notiObj", &UpgradeButton::notiObj).field("characterTab", &UpgradeButton::characterTab);
  type.method("CLickME", &UpgradeButton::CLickME);
}

// Three outcomes: nothing affordable hides the dot, something affordable lights it while the panel
// is closed, and with the panel open the dot stays as it was. The calls may also light the dots on
// the tabs.
void UpgradeButton::Check() {
  if (!characterTab->CheckUpgrade() && !characterTab->CheckSkill()) {
    notiObj->setActive(false);
  } else if (!characterTab->object().active()) {
    notiObj->setActive(true);
  }
}

void UpgradeButton::CLickME() { notiObj->setActive(false); }

}  // namespace equipment
