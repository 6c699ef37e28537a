/*
 * Drives the rows of stat upgrades: each shows its present and next bonus with a price, and sells
 * one level at a time. The formulas come from the stat rules, and the payment from the shared
 * purchase functions. ClickBuyGold pays, stores the level under the row's nameThinks key and
 * redraws through GetValue. UpgradeControl only answers whether some row is affordable, which the
 * character panel uses for its dot.
 */
#include "equipment/upgrades/stat_upgrades.hpp"

#include <algorithm>

#include "battle/hero/hero.hpp"
#include "core/analytics.hpp"
#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/upgrades/stat_rules.hpp"
#include "menus/hub/hub.hpp"

namespace equipment {

namespace keys = core::keys;

REGISTER_COMPONENT(ThanksUpgradeControl);
REGISTER_COMPONENT(UpgradeControl);

void ThanksUpgradeControl::describe(engine::Type<ThanksUpgradeControl>& type) {
  using T = ThanksUpgradeControl;
  type.field("nameThinks", &T::nameThinks).field("nameGA", &T::nameGA).field("baseGame", &T::baseGame);
  type.field("currentText", &T::currentText).field("targetText", &T::targetText);
  type.field("goldText", &T::goldText).field("levelText", &T::levelText).field("AnimEff", &T::AnimEff);
  type.field("imgButton", &T::imgButton).field("spr", &T::spr);
  type.field("currency", &T::currency_).field("currencies", &T::currencies_);
  type.method("ClickBuyGold", &T::ClickBuyGold);
}

std::string ThanksUpgradeControl::GetString(float value) { return core::compact(value); }

// Leaves the purchase effect off, so that it does not show again when the row is next enabled.
void ThanksUpgradeControl::onDisable() {
  if (AnimEff) AnimEff->setActive(false);
}

// The index is the number of levels bought, while the label counts from one: 0 bought reads
// "Lv.1". Each call also reports that level to analytics.
void ThanksUpgradeControl::GetValue(float index) {
  const Price price = statPrice(*baseGame, index);
  // Picks the button and the currency picture together: entry 0 for gold, entry 1 for gems.
  const std::size_t look = price.currency == menus::Goods::gems ? 1 : 0;
  imgButton->sprite = spr[look];
  currency_->sprite = currencies_[look];
  currentText->setText("+ " + GetString(core::roundEven(statBonus(*baseGame, index))));
  targetText->setText("+ " + GetString(core::roundEven(nextStatBonus(*baseGame, index))));
  goldText->setText(GetString(price.amount));
  const std::string shownLevel = core::numberText(index + 1);
  levelText->setText("Lv." + shownLevel);
  core::AnalyticsControl::Instance->SetUserProperties("Level_Upgrade_" + nameGA, shownLevel);
}

bool ThanksUpgradeControl::checkLevel() const { return canAfford(*this, statPrice(*baseGame, level())); }

void ThanksUpgradeControl::ClickBuyGold() {
  // Ends here without a change to the level if the player cannot pay.
  if (!pay(*this, statPrice(*baseGame, level()))) return;
  playPurchaseSound();
  settings().setFloat(nameThinks, level() + 1);
  settings().flush();
  // Follows the store, so that the row shows the new level and the price after it.
  GetValue(level());
  cheer();
  AnimEff->setActive(true);
}

// Acts on exact matches only: 4, 14 and 29 give models 1, 2 and 3, while 5 changes nothing. The
// row's key then decides whether the weapon, body or helmet index is stored and the hero's looks
// updated.
void ThanksUpgradeControl::checkChange(int l) {
  constexpr std::array milestones{4, 14, 29};
  const auto reached = std::ranges::find(milestones, l);
  if (reached == milestones.end()) return;
  const int model = static_cast<int>(reached - milestones.begin()) + 1;
  const auto hero = battle::PlayerControl::Instance;
  if (nameThinks == keys::attacks.name()) {
    settings().set(keys::indexweapon, model);
    hero->changeKiem(model);
  } else if (nameThinks == keys::shields.name()) {
    // The body goes through Des() and CreatePlayer, where weapon and helmet need one call on the
    // hero; the index is stored before either.
    settings().set(keys::indexbody, model);
    hero->Des();
    menus::MenuControl::Instance->CreatePlayer(model);
  } else if (nameThinks == keys::healths.name()) {
    settings().set(keys::indexhelmet, model);
    hero->changeMu(model);
  }
}

void UpgradeControl::describe(engine::Type<UpgradeControl>& type) {
  type.field("upgradeItem", &UpgradeControl::upgradeItem);
}

// Stops at the first affordable row; with no rows the answer is false.
bool UpgradeControl::Check() const {
  return std::ranges::any_of(upgradeItem, [](const auto& row) { return row->checkLevel(); });
}

}  // namespace equipment
