/*
 * Draws the tower's list of floors with the details of the chosen one, and starts a battle there.
 * Both classes read the progress that TowerBase holds and leave it unchanged; the choice itself is
 * kept in currTower. A tap on a row goes through TowerControl::Instance to ClickFloor, and Show
 * and Fight then act on the floor chosen there. Rows are drawn in onStart, so TowerBase must have
 * its instance and its record by then.
 */
#include "menus/tower/tower_screen.hpp"

#include "core/game_state.hpp"
#include "core/loading_screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_rules.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/level_start/stamina.hpp"
#include "menus/tower/tower_data.hpp"

namespace menus {

REGISTER_COMPONENT(UILevelTower);
REGISTER_COMPONENT(TowerControl);

namespace keys = core::keys;

namespace {

constexpr engine::Color missionGreen{0, 1, 0, 1};

const ListItemTower& progress() { return TowerBase::Instance->listItemTower; }
std::string floorName(int floor) { return "Level " + std::to_string(floor + 1); }

}  // namespace

void UILevelTower::describe(engine::Type<UILevelTower>& type) {
  using U = UILevelTower;
  type.field("bg", &U::bg).field("sprBg", &U::sprBg).field("padlock", &U::padlock);
  type.field("levelText", &U::levelText).method("OnChose", &U::OnChose);
}

void UILevelTower::Init(const ItemTower* itemTower, int level) {
  levl = level;
  // The highest open floor is itself reachable: with indexTower 4, levels 0 to 4 are open and 5 is
  // locked. The bool then picks the sprite, 0 for reachable and 1 for locked.
  const bool locked = progress().indexTower < level;
  bg->sprite = sprBg[locked];
  padlock->setActive(locked);

  std::string text = floorName(level);
  for (const int star : (itemTower ? *itemTower : ItemTower{}).star) {
    if (star == 1) text += "<sprite=8>";
  }
  levelText->setText(text);
}

void UILevelTower::OnChose() { TowerControl::Instance->ClickFloor(levl); }

void TowerControl::describe(engine::Type<TowerControl>& type) {
  using T = TowerControl;
  type.field("content", &T::content).field("x", &T::x).field("title", &T::title);
  type.field("rewardTxt", &T::rewardTxt).field("rewardImg", &T::rewardImg).field("rewardSpr", &T::rewardSpr);
  type.field("missionTxt", &T::missionTxt).field("CheckObj", &T::CheckObj).field("popUpSLLV", &T::popUpSLLV);
  type.method("Show", &T::Show).method("Fight", &T::Fight).method("back", &T::back);
}

// The store may have hidden the screen while its popup was open.
void TowerControl::onEnable() { popUpSLLV->object().setActive(false); }

void TowerControl::onStart() {
  const auto rows = content->object().findAll<UILevelTower>();
  // The scene lists the top floor first, so the reversed copy makes a row's position its floor
  // number: of 30 rows, the last becomes floor 0.
  uiLevelTower.assign(rows.rbegin(), rows.rend());
  for (std::size_t floor = 0; floor < uiLevelTower.size(); ++floor) {
    uiLevelTower[floor]->Init(&progress().itemTowers.at(floor), static_cast<int>(floor));
  }
  // Must come before the scroll, since it attaches the marker to the row that scrollTo then finds
  // as the marker's parent.
  ClickFloor(progress().indexTower);
  content->scrollTo(*x->parent());
}

void TowerControl::ClickFloor(int l) {
  // A locked or negative floor leaves the earlier choice in place, which keeps currTower within
  // the open floors.
  if (l < 0 || progress().indexTower < l) return;
  currTower = l;
  const auto floor = static_cast<std::size_t>(l);
  x->attachTo(&uiLevelTower.at(floor)->object());
  title->setText(floorName(l));

  for (std::size_t star = 0; star < core::starsPerLevel; ++star) {
    const RewaredTower& reward = TowerBase::Instance->listRewardedowers[floor]->rewaredTowers[star];
    const bool earned = progress().itemTowers[floor].star[star] == 1;
    rewardTxt[star]->setText(std::to_string(reward.count));
    // A wing reward selects sprite 1, and gems select 0.
    rewardImg[star]->sprite = rewardSpr[reward.isWing()];
    missionTxt[star]->color = earned ? missionGreen : missionYellow;
    CheckObj[star]->setActive(earned);
  }
}

void TowerControl::Show() { popUpSLLV->activeObj(currTower, "tower"); }

void TowerControl::Fight() {
  // A floor that isn't built is refused before anything is stored or paid.
  if (currTower >= core::builtTowerFloors) return showNotice(notice::towerInDevelopment);
  settings().set(keys::selecttower, currTower);
  // The floor is already stored when payment is tried. If that returns false, the game type and
  // the scene stay as they are.
  if (!popUpSLLV->payForBattle(StaminaControl::floorCost)) return;
  core::GameStatesControl::Instance->gameType = core::GameType::tower;
  core::LoadingControl::Instance->goTo(core::scenes::tower);
  click();
}

void TowerControl::back() {
  if (popUpSLLV->object().active()) {
    popUpSLLV->Close();
  } else {
    object().setActive(false);
  }
}

}  // namespace menus
