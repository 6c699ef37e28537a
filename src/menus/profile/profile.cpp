/*
 * Fills the profile panel from the stored settings, the hero and the tower's record each time it
 * is enabled; the figures do not follow changes while it stays open. Renaming takes two steps:
 * `ChangeName` checks the gems and opens the popup, and `renamed` charges once the new name is
 * stored.
 */
#include "menus/profile/profile.hpp"

#include "battle/hero/hero.hpp"
#include "core/dates.hpp"
#include "core/numbers.hpp"
#include "core/web_pages.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/goods.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "menus/hub/player_strip.hpp"
#include "menus/store/shortage.hpp"
#include "menus/tower/tower_data.hpp"

namespace menus {

REGISTER_COMPONENT(ProfileControl);

namespace keys = core::keys;

namespace {

// Added to the hero's own bonus for display: a bonus of 12 shows a chance of 17%.
constexpr float baseCriticalChance = 5;

/// The percentage of the normal, hard and god modes that is open.
double completion(const platform::Settings& settings) {
  constexpr double mode = core::levelsPerMode;
  const int god = settings.get(keys::unlocklevelgod), hard = settings.get(keys::unlocklevelhard);
  // The highest mode with an open level decides, and the modes below it count as whole. God level
  // 5 counts as 5 plus two full modes, even if fewer are stored for those. The double constant
  // keeps the division from dropping the fraction.
  const double open = god > 0    ? god + 2 * mode
                      : hard > 0 ? hard + mode
                                 : settings.get(keys::unlocklevelnormal);
  return open / (3 * mode) * 100;
}

}  // namespace

void ProfileControl::describe(engine::Type<ProfileControl>& type) {
  using P = ProfileControl;
  type.field("NAME", &P::NAME).field("LEVEL", &P::LEVEL).field("EXP", &P::EXP).field("BAR", &P::BAR);
  type.field("ATK", &P::ATK).field("DEF", &P::DEF).field("HP", &P::HP).field("CRIT", &P::CRIT);
  type.field("CRITDAM", &P::CRITDAM).field("GAMECOM", &P::GAMECOM).field("TIMEPLAY", &P::TIMEPLAY);
  type.field("ENEMYKILL", &P::ENEMYKILL).field("ENDLESSMODE", &P::ENDLESSMODE);
  type.method("commingsoon", &P::commingsoon).method("Share", &P::Share).method("ChangeName", &P::ChangeName);
}

std::string ProfileControl::GetString(float value) { return core::compactHundredths(value); }

void ProfileControl::onEnable() {
  LEVEL->setText(std::to_string(settings().get(keys::levelnv)));
  NAME->setLiteral(settings().get(keys::name));
  showExperience(settings(), *BAR, *EXP);

  // Without a hero these four labels are emptied, so they do not keep figures from an earlier
  // opening.
  const battle::PlayerControl* hero = battle::PlayerControl::Instance;
  ATK->setText(hero ? GetString(hero->OriDamage) : "");
  DEF->setText(hero ? GetString(hero->shield) : "");
  HP->setText(hero ? GetString(hero->hp) : "");
  CRIT->setText(hero ? GetString(hero->PerScreat + baseCriticalChance) + "%" : "");

  CRITDAM->setText(core::numberText(settings().get(keys::MaxCritDamage)));
  GAMECOM->setText(core::fixedText(completion(settings()), 2) + "%");
  TIMEPLAY->setText(core::timePlayedText(settings().get(keys::timeplayed)));
  ENEMYKILL->setText(core::numberText(settings().get(keys::enemykilled)));
  ENDLESSMODE->setText(std::to_string(TowerBase::Instance->listItemTower.indexTower));
}

void ProfileControl::commingsoon() { showNotice(notice::comingSoon); }

void ProfileControl::Share() { core::openWebPage(world(), core::WebPage::socialPage); }

void ProfileControl::ChangeName() {
  const MenuControl& hub = *MenuControl::Instance;
  // Nothing is charged yet, so a name popup that is closed without a new name costs nothing here.
  if (hub.Gem() < renamePrice) return offerMore(Goods::gems);
  world().instantiate("NameChange", hub.Cv3);
}

void ProfileControl::renamed() {
  // A negative grant takes the gems. The name must be in the settings before this method is
  // called, because the label is read back from there.
  grant(*this, Goods::gems, -renamePrice);
  NAME->setLiteral(settings().get(keys::name));
  MenuControl::Instance->infogroud->change();
}

}  // namespace menus
