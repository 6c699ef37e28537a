/*
 * Leads a new player through the menus as a chain of stops. An `Init` picks the first stop, `show`
 * sets the screen up from the table of steps, and `ClickButton` does the pointed control's work
 * before it shows the next stop. Stops without a target are left through `ClickButtonSkip`
 * instead. `index` and `target_` hold the current stop, and each late update checks whether the
 * target is in view. Where the chain crosses into another scene, the progress is saved under
 * `ftur`.
 */
#include "menus/tour/menu_tour.hpp"

#include "battle/hud/battle_display.hpp"
#include "battle/results/level_up_panel.hpp"
#include "battle/tutorial/guide.hpp"
#include "battle/tutorial/highlight.hpp"
#include "core/game_state.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "equipment/inventory/equipment_screen.hpp"
#include "equipment/inventory/gear_popup.hpp"
#include "equipment/inventory/grid_cell.hpp"
#include "equipment/upgrades/character_panel.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_map/level_button.hpp"
#include "menus/level_map/level_map.hpp"

namespace menus {

// What a stop looks like. `picture` is an index into `spr`, which has nine places, so 0 to 8 are
// valid.
struct TutorialMenu::Step {
  std::string_view clip, caption;
  std::string_view target{};  ///< The end of its path. With none, the skip button leads on.
  std::optional<std::size_t> picture{};
  float ringScale = 1;
};

namespace {

using battle::InitUIPlayerControl;

constexpr float unseen = 0.005f;

// Usable only while the menu exists, as the equipment screen is reached through it.
equipment::GearUIControl& equipmentScreen() { return *MenuControl::Instance->gearUI; }

/// None if the first drop was left on the ground, or is worn already.
equipment::GearObjUI* firstListedItem() {
  for (equipment::GearObjUI* cell : equipmentScreen().GearObjList) {
    if (cell->object().active()) return cell;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(TutorialMenu);

const TutorialMenu::Step& TutorialMenu::stepAt(Stop stop) {
  // The order must match `Stop`, whose value is the index: `Stop::item` is 5 and gets the row of
  // "Grid/Item1". A stop added to one has to be added at the same place in the other.
  static constexpr std::array steps{
      Step{"anim6", "Press 'Campaign' to play.", "campain", 0},
      Step{"anim6", "Press here to choose your level.", "level1", 1, 1.2f},
      Step{"anim6", "Press here to fight.", "LevelPopup/Panel/Fight", 2},
      Step{"anim7", "Here is where you equip your gears.", "Win/Buttons/inventory", 3, 0.8f},
      Step{"anim1", "This is where you put on your equipment."},
      Step{"anim5", "This is where you put on your equipment.", "Grid/Item1"},
      Step{"anim6", "Press to use it.", "ItemPopup/Panel/Buttons/Equip", 4},
      Step{"anim7", "Now back to the menu.", "Equipment/Back", 5},
      Step{"anim6", "This is the upgrade tab.", "Dock/Upgrade", 6},
      Step{"anim6", "press here to upgrade.", "Attack/Buy", 7},
      Step{"anim1", "Hope you enjoy the game!"},
      Step{"anim7", "You lose. Try to upgrade your abilities and your gears.", "Defeat/Buttons/Upgrade", 8,
           0.8f},
  };
  return steps.at(static_cast<std::size_t>(stop));
}

void TutorialMenu::describe(engine::Type<TutorialMenu>& type) {
  using T = TutorialMenu;
  type.field("guide", &T::guide_).field("anim", &T::anim).field("img", &T::img).field("spr", &T::spr);
  type.field("Effect", &T::Effect).field("ring", &T::ring_).field("shade", &T::shade_);
  type.field("skipButton", &T::skipButton_);
  type.method("ClickButton", &T::ClickButton).method("ClickButtonSkip", &T::ClickButtonSkip);
}

TutorialMenu& TutorialMenu::open(engine::Object& canvas) {
  return canvas.world().instantiate("tutorial", &canvas).get<TutorialMenu>();
}

void TutorialMenu::Init(bool first) {
  // The instance is set here rather than at creation, so a tour that was opened but not started is
  // not yet known to others.
  Instance = this;
  if (first) return show(Stop::campaign);
  if (core::GameStatesControl::Instance->gameState == core::GameState::menu) return show(Stop::equipment);
  showOverEndPanel(Stop::victory);
}

void TutorialMenu::Init() {
  Instance = this;
  showOverEndPanel(Stop::defeat);
}

void TutorialMenu::showOverEndPanel(Stop stop) {
  // The level-up panel would hide the end panel's buttons, and bar the way out of the battle.
  InitUIPlayerControl::Instance->lvUp->deActive();
  object().get<engine::Animator>().play("AfterFanfare");
  show(stop);
}

// Each case does its work first and calls `show` last, because the next target may belong to a
// panel that this work has just opened.
void TutorialMenu::ClickButton() {
  switch (index) {
    case Stop::campaign:
      MenuControl::Instance->Campain(0);
      return show(Stop::level);
    case Stop::level:
      // The button may not have been found. The tour then moves on without pressing it, rather
      // than getting stuck.
      if (target_) target_->get<levelControl>().ClickMe();
      return show(Stop::fight);
    case Stop::fight:
      MenuControl::Instance->Slmap->Play(true);
      return object().destroy();
    case Stop::victory:
      // The progress is written before the battle's screen is left, so that the tour can be taken
      // up again in the equipment screen.
      settings().set(core::keys::ftur, tour::equipmentPending);
      return InitUIPlayerControl::Instance->Inventory();
    case Stop::item:
      if (target_) target_->get<equipment::GearObjUI>().ClickMe();
      return show(Stop::wear);
    case Stop::wear:
      equipmentScreen().inforGear->Equid();
      return show(Stop::back);
    case Stop::back:
      equipmentScreen().Close();
      return show(Stop::upgradeTab);
    case Stop::upgradeTab:
      MenuControl::Instance->UpgreadBt(equipment::CharacterTab::statTab);
      return show(Stop::upgrade);
    case Stop::upgrade:
      click();
      return show(Stop::farewell);
    case Stop::defeat:
      settings().set(core::keys::ftur, tour::over);
      return InitUIPlayerControl::Instance->Upgrade();
    // These two stops have no target and are left by the skip button.
    case Stop::equipment:
    case Stop::farewell:
      return;
  }
}

void TutorialMenu::ClickButtonSkip() {
  if (!stepAt(index).target.empty()) return;
  click();
  if (index == Stop::farewell) return object().destroy();
  // Without an active cell in the list there is nothing to press or wear, so the stops `item` and
  // `wear` are passed over.
  show(firstListedItem() ? Stop::item : Stop::back);
}

void TutorialMenu::show(Stop stop) {
  index = stop;
  const Step& step = stepAt(stop);
  if (stop == Stop::item) {
    // The first active cell need not be the one that the step's path names. The reference can be
    // taken unchecked because `ClickButtonSkip`, the only way to this stop, has made sure of a
    // cell. The path in the table still matters: it marks the stop as one that has a target.
    target_ = firstListedItem()->object();
  } else {
    target_ = step.target.empty() ? nullptr : world().stage().findChild(step.target);
  }

  // Neighbouring stops often share a clip, as the first three do with "anim6", and it then plays
  // on without a restart.
  if (anim->current() != step.clip) anim->play(step.clip);
  guide_->say(step.caption);
  if (step.picture) img->sprite = spr.at(*step.picture);
  // Without a picture the old sprite stays in place, and the image is faded to almost nothing
  // instead of being switched off.
  img->object().opacity = step.picture ? 1 : unseen;
  skipButton_->setActive(step.target.empty());
  ring_->setLocalScale(engine::Vec3{step.ringScale});
  Effect->object().setActive(false);  // Its clips start afresh.
  Effect->surround({target_});
  showPointer();
}

/// A target that is still to come into view is waited for. One that is missing is not: the pointer then stays
/// where it was, and can be tapped there.
void TutorialMenu::showPointer() const {
  // With a target that is found but inactive, the unbroken shade covers the screen. As this is
  // tested again at each late update, the opening appears once the target is active.
  const bool points = !stepAt(index).target.empty() && (!target_ || target_->activeInScene());
  Effect->object().setActive(points);
  shade_->setActive(!points);
  // The guide moves aside only for a target that was found, as its position is needed.
  if (points && target_) guide_->makeWayFor(target_->position().x);
}

}  // namespace menus
