/*
 * Fills the level-start popup and keeps track of the power-ups armed on it. `activeObj` picks the
 * level or the floor path, and both end in the same star and drop helpers before the power-ups are
 * disarmed. Arming changes only `armed_` and the marks on the popup; `payForBattle` copies those
 * flags to the battle's own once the stamina is taken. One slot number links the flag, the stored
 * count, the notice and the widgets of a power-up.
 */
#include "menus/level_start/level_popup.hpp"

#include <fmt/core.h>

#include "core/game_state.hpp"
#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_rules.hpp"
#include "menus/level_start/power_ups.hpp"
#include "menus/level_start/stamina.hpp"
#include "menus/tower/tower_data.hpp"

namespace menus {

REGISTER_COMPONENT(rewaredSelectMapUI);
REGISTER_COMPONENT(PopUpSlLevelControl);

namespace keys = core::keys;

namespace {

// `armed` points at the battle's flag, not at the popup's. `count` is the setting that holds how
// many the player owns, and `noneOwned` is the notice for when that is zero.
struct PowerUp {
  engine::RunStatic<bool>* armed;
  keys::IntKey count;
  notice::Number noneOwned;
};

// The order is fixed by the slot numbers 0 to 3 that the header's click and reset methods pass,
// and by the widget arrays. Moving an entry here alone would make a button arm another power-up.
constexpr std::array powerUps{
    PowerUp{&PowerUpControl::powerUpAttack, keys::powerupAttack, notice::noAttackPowerUp},
    PowerUp{&PowerUpControl::powerUpDefense, keys::powerupDefense, notice::noDefencePowerUp},
    PowerUp{&PowerUpControl::powerUpHealths, keys::powerupHealths, notice::noHealthPowerUp},
    PowerUp{&PowerUpControl::AutoPlay, keys::autoplay, notice::noAutoPlay},
};

/// The experience that a win of the level pays, with the boosts of the worn gear, the VIP tier and the map,
/// which the battle applies to it.
float paidExperience(core::Level level) {
  using equipment::CreateGearControl;
  const float gear =
      CreateGearControl::getValueGear(CreateGearControl::GetWeaponChar(), CreateGearControl::GetHelmetChar(),
                                      CreateGearControl::GetBodyChar(), CreateGearControl::GetRingChar(),
                                      CreateGearControl::GetWingChar())
          .Exp;
  const float vip = core::GameStatesControl::Instance->vipCur->boostExp;
  // The gear and VIP percents are added before they are applied: 20 and 10 multiply by 1.3, not by
  // 1.2 * 1.1 = 1.32. The map's scale then multiplies that result.
  return boostedExperience(static_cast<float>(winExperience(level)), gear + vip,
                           TowerBase::Instance->rewardOf(level).scaleExp);
}

}  // namespace

void rewaredSelectMapUI::describe(engine::Type<rewaredSelectMapUI>& type) {
  type.field("img", &rewaredSelectMapUI::img).field("txt", &rewaredSelectMapUI::txt);
}

void rewaredSelectMapUI::Init(bool isInventory, int typeItem, int idItem, const std::string& /*detalItem*/) {
  object().setActive(true);
  if (!isInventory || !equipment::kind::exists(typeItem)) return;
  const auto& catalogue = *equipment::CreateGearControl::Instance;
  img->sprite = catalogue.iconOf(typeItem, idItem);
  txt->setText(catalogue.nameOf(typeItem, idItem));
}

void PopUpSlLevelControl::describe(engine::Type<PopUpSlLevelControl>& type) {
  using P = PopUpSlLevelControl;
  type.field("txtLevel", &P::txtLevel).field("goldreward", &P::goldreward).field("expreward", &P::expreward);
  type.field("starMission", &P::starMission).field("textMission", &P::textMission);
  type.field("textItemPowerUp", &P::textItemPowerUp).field("textCountItem", &P::textCountItem);
  type.field("ImgEff", &P::ImgEff).field("rewardedMap", &P::rewardedMap).field("noDrops", &P::noDrops);
  type.field("imageFight", &P::imageFight).field("sprFight", &P::sprFight).field("cost", &P::cost);

  type.method("OnPOwerAttack", &P::OnPOwerAttack).method("OnPOwerDefense", &P::OnPOwerDefense);
  type.method("OnPOwerHealths", &P::OnPOwerHealths).method("OnPOwerAutoplay", &P::OnPOwerAutoplay);
  type.method("ClickPowerUpButton", &P::ClickPowerUpButton).method("Close", &P::Close);
}

void PopUpSlLevelControl::activeObj(int index, const std::string& mode) {
  object().setActive(true);
  const bool tower = mode == "tower";
  if (tower) {
    showFloor(index);
  } else {
    // A mode text that does not parse opens the normal mode. Wrapping lets a caller pass the
    // number after a mode's last level and get the next mode's first.
    showLevel(wrapped({core::parseMode(mode).value_or(core::Mode::normal), index}));
  }
  goldreward->object().setActive(!tower);
  expreward->object().setActive(!tower);
  // The bool serves as the index: false is 0, the level's sprite, and true is 1, the floor's.
  imageFight->sprite = sprFight[tower];
  cost->setText(std::to_string(tower ? StaminaControl::floorCost : StaminaControl::levelCost));
  // Also needed on opening: a popup that is already active can be sent to another level without
  // being hidden, and would otherwise keep what was armed. It refreshes the owned counts as well.
  CanClePopUp();
}

bool PopUpSlLevelControl::payForBattle(int cost) {
  if (!StaminaControl::Instance->pay(cost)) return false;
  // Each flag is written, the false ones too, so one left set by an earlier battle does not carry
  // over. A failed payment returns before this and leaves `armed_` as it was.
  for (std::size_t slot = 0; slot < powerUps.size(); ++slot) *powerUps[slot].armed = armed_[slot];
  return true;
}

void PopUpSlLevelControl::showLevel(core::Level level) {
  txtLevel->setText("LEVEL " + levelLabel(level.number));
  goldreward->setText(fmt::format("+ {} GOLD", winGold(level)));
  // Rounding comes before the cut to an integer: a result a hair below 130 shows as 130, where
  // cutting alone would show 129.
  expreward->setText(fmt::format("+ {} EXP", core::truncate64(core::roundEven(paidExperience(level)))));
  // Only missions 1 and 2 are worded here and in `showFloor`, since they differ between the two.
  // Text 0 is left as it stands and only gets its colour.
  textMission[1]->setText("Clear level within 120s.");
  textMission[2]->setText("Damage taken less than 15% max HP.");
  for (int star = 0; star < core::starsPerLevel; ++star) {
    // The stored stars are numbered from 1 and the widgets from 0, so widget 0 reads star 1.
    showStar(static_cast<std::size_t>(star),
             settings().get(keys::countStarmap(level.mode, level.number, star + 1)) == 1);
  }
  showDrops(TowerBase::Instance->rewardOf(level));
}

void PopUpSlLevelControl::showFloor(int floor) {
  txtLevel->setText(fmt::format("TOWER {}", floor + 1));
  textMission[1]->setText("Damage taken less than 15% max HP.");
  textMission[2]->setText("Damage taken less than 5% max HP.");
  // Floors count from 0 here, though floor 0 is titled "TOWER 1". A floor outside the list throws.
  const ItemTower& record = TowerBase::Instance->listItemTower.itemTowers.at(static_cast<std::size_t>(floor));
  for (std::size_t star = 0; star < record.star.size(); ++star) showStar(star, record.star[star] == 1);
  showDrops({});
}

void PopUpSlLevelControl::showStar(std::size_t star, bool earned) {
  starMission[star]->setActive(earned);
  textMission[star]->color = earned ? missionYellow : engine::Color::white();
}

void PopUpSlLevelControl::showDrops(const core::BaseRewardedEndGame& table) {
  const std::optional<int> kind = gearKind(table.rewaredType);
  for (std::size_t i = 0; i < rewardedMap.size(); ++i) {
    // The preview is cut to the shorter side: with five slots and two drops the last three slots
    // are hidden, and drops beyond the last slot are not shown. Without a gear kind the ids cannot
    // be looked up, so every slot is hidden.
    if (kind && i < table.rewaredNormals.size()) {
      rewardedMap[i]->Init(true, *kind, table.rewaredNormals[i].id, "");
    } else {
      rewardedMap[i]->Init();
    }
  }
  noDrops->setActive(!kind || table.rewaredNormals.empty());
}

void PopUpSlLevelControl::CanClePopUp() {
  for (std::size_t slot = 0; slot < powerUps.size(); ++slot) disarm(slot);
}

void PopUpSlLevelControl::Close() {
  CanClePopUp();
  object().setActive(false);
}

// Arming needs at least one in stock but takes none from it. A second click disarms, whatever the
// count.
void PopUpSlLevelControl::toggle(std::size_t slot) {
  if (armed_[slot]) {
    disarm(slot);
  } else if (settings().get(powerUps[slot].count) > 0) {
    setArmed(slot, true);
  } else {
    showNotice(powerUps[slot].noneOwned);
  }
}

void PopUpSlLevelControl::disarm(std::size_t slot) {
  setArmed(slot, false);
  // The count is read afresh each time, so disarming a slot also brings its label up to date. At
  // zero the label is "+".
  const int count = settings().get(powerUps[slot].count);
  textCountItem[slot]->setText(count != 0 ? std::to_string(count) : "+");
}

void PopUpSlLevelControl::setArmed(std::size_t slot, bool armed) {
  armed_[slot] = armed;
  ImgEff[slot]->setActive(armed);
  textItemPowerUp[slot]->setActive(armed);
}

}  // namespace menus
