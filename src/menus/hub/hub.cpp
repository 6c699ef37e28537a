// The hub's wiring, its currencies and its hero.
#include "menus/hub/hub.hpp"

#include "battle/hero/hero.hpp"
#include "battle/hero/hero_pool.hpp"
#include "core/numbers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "equipment/inventory/equipment_screen.hpp"
#include "equipment/upgrades/character_panel.hpp"
#include "menus/hub/notice.hpp"
#include "menus/hub/player_strip.hpp"
#include "menus/hub/reward_cell.hpp"
#include "menus/level_map/level_map.hpp"
#include "menus/level_map/mode_notice.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/profile/profile.hpp"
#include "menus/profile/settings_screen.hpp"
#include "menus/rewards/daily_bonus.hpp"
#include "menus/rewards/vip.hpp"
#include "menus/rewards/wheel.hpp"
#include "menus/store/shortage.hpp"
#include "menus/store/store_screen.hpp"

namespace menus {

REGISTER_COMPONENT(MenuControl);

namespace keys = core::keys;
using battle::PlayerControl;

namespace {

// Half the width of the view in world units. With a 1600 by 900 window, fitCamera sets the size to
// 900 * 4.4444447 / 1600 = 2.5; with 1200 by 900 it is about 3.33, so a squarer window shows more
// height and not less width.
constexpr float viewHalfWidth = 4.4444447f;
// Local positions for the parent of pos, used by placeHero. The two differ by 0.1 in x.
constexpr engine::Vec3 hubStand{-2.6f, -1.77f, 1.48f}, inventoryStand{-2.5f, -1.77f, 1.48f};
constexpr engine::Vec3 spawnOffset{0, 0, -2};

void showAmount(const std::vector<engine::Ref<engine::Text>>& labels, float value) {
  for (const auto& label : labels) label->setText(MenuControl::GetString(value));
}

}  // namespace

// The currencies and the drag state are not registered: onStart fills the currencies from the
// settings, and OnDragM sets the pointer position before a drag uses it.
void MenuControl::describe(engine::Type<MenuControl>& type) {
  using M = MenuControl;
  type.field("came", &M::came).field("pos", &M::pos).field("bg", &M::bg).field("baseGame", &M::baseGame);
  type.field("Cv1", &M::Cv1).field("Cv2", &M::Cv2).field("Cv3", &M::Cv3).field("Black", &M::Black);
  type.field("TextGold", &M::TextGold).field("TextGem", &M::TextGem).field("TextStamina", &M::TextStamina);
  type.field("infogroud", &M::infogroud).field("upgradeButton", &M::upgradeButton);
  type.field("twerBt", &M::twerBt).field("sprTower", &M::sprTower).field("TowerPanel", &M::TowerPanel);
  type.field("btnSpecialPack", &M::btnSpecialPack).field("storePanel", &M::storePanel).field("sto", &M::sto);
  type.field("outOff", &M::outOff).field("getToShop", &M::getToShop);
  type.field("sllv", &M::sllv).field("sllv2", &M::sllv2).field("Slmap", &M::Slmap).field("popup", &M::popup);
  type.field("EffXoay", &M::EffXoay).field("particleXoay", &M::particleXoay);
  type.field("UIInventory", &M::UIInventory).field("gearUI", &M::gearUI);
  type.field("CharacterPanel", &M::CharacterPanel);
  type.field("infoPanel", &M::infoPanel).field("profil", &M::profil);
  type.field("settingpanel", &M::settingpanel).field("settingMenu", &M::settingMenu);
  type.field("notiEndless", &M::notiEndless).field("notiMode", &M::notiMode);
  type.field("Dailybonus", &M::Dailybonus).field("login7days", &M::login7days);
  type.field("spin", &M::spin).field("vipUI", &M::vipUI);
  type.field("quitObj", &M::quitObj).field("ratenow", &M::ratenow);
  type.field("rewaredObj", &M::rewaredObj)
      .field("spriteItem", &M::spriteItem)
      .field("itemShop", &M::itemShop);

  type.method("OnDragM", &M::OnDragM).method("OutDragM", &M::OutDragM);
  type.method("ShowCharMenu", &M::ShowCharMenu).method("ShowCharInventory", &M::ShowCharInventory);
  type.method("CloseAllPanel", &M::CloseAllPanel).method("TopButton", &M::TopButton);
  type.method("UpgreadBt", &M::UpgreadBt).method("InventoryBt", &M::InventoryBt);
  type.method("CustomerBt", &M::CustomerBt).method("infoBt", &M::infoBt).method("settingBt", &M::settingBt);
  type.method("Campain", &M::Campain).method("EndLessMode", &M::EndLessMode).method("Tryopen", &M::Tryopen);
  type.method("ActiveDailyBonus", &M::ActiveDailyBonus).method("ShowLogin7days", &M::ShowLogin7days);
  type.method("OnspinBt", &M::OnspinBt);
  type.method("Rate", &M::Rate).method("notNowQuit", &M::notNowQuit).method("okeQuit", &M::okeQuit);
  void (M::*const openShop)(int) = &M::OpenShop;  // Buttons reach the one that takes a tab.
  type.method("storeBt", &M::storeBt).method("OpenShop", openShop);
  type.method("ShowInven", &M::ShowInven).method("Collect", &M::Collect);
}

std::string MenuControl::GetString(float value) { return core::compact(value); }

void MenuControl::onUpdate() {
  fitCamera();
  const engine::Input& input = world().input();
  if (isDrag) {
    if (PlayerControl::Instance) {
      engine::Object& hero = PlayerControl::Instance->object();
      // The hero turns about y against the pointer's movement since the last frame: from x = 300
      // to x = 310 adds -10 to the rotation.
      hero.setLocalRotation(hero.localRotation() + engine::Vec3{0, LastPos.x - input.pointer().x, 0});
    }
    // This runs even without a hero, so one that appears during a drag does not turn by all the
    // movement made before it came.
    LastPos = input.pointer();
  }
  if (input.pressed(engine::Key::escape)) goBack();
}

/// Every screen shows the same width of the camp. A window can be resized, so this runs in every frame.
void MenuControl::fitCamera() { came->size = world().screen().y * viewHalfWidth / world().screen().x; }

// Takes the new total, not a difference. The field and the setting are both written before Check
// runs, so the button is judged by the new amount whichever of them it reads. Nothing is flushed
// here; onStart and grantAndShow do that after their last change.
void MenuControl::setGold(float value) {
  gold = value;
  settings().set(keys::gold, value);
  upgradeButton->Check();
  showAmount(TextGold, value);
}

void MenuControl::setGem(float value) {
  gem = value;
  settings().set(keys::gem, value);
  showAmount(TextGem, value);
}

void MenuControl::setStamina(float value) {
  stamina = value;
  showAmount(TextStamina, value);
}

// The index picks the template by name, so 3 gives "Player3"; onStart passes the body from the
// settings. The other worn pieces are read here and handed to Init before the hero is put on his
// stand.
void MenuControl::CreatePlayer(int index) {
  auto& hero =
      battle::PoolPlayer::Instance->CreatePlayer("Player" + std::to_string(index)).get<PlayerControl>();
  const int weapon = settings().get(keys::indexweapon);
  hero.Init(weapon, settings().get(keys::indexhelmet), settings().get(keys::indexwing),
            pos->position() + spawnOffset, true);
  const equipment::Gear worn = equipment::CreateGearControl::GetWeaponChar();
  // The weapon index and the gear record are separate sources, and both must name a weapon.
  // GetWeaponChar can give an empty result, so worn is only followed behind this test.
  if (weapon != keys::nothingWorn && worn) {
    hero.indexKiem = worn->indexImage;
    hero.wp = worn;
  }
  // Once he has no parent, the hero no longer moves along with the stand. That is why placeHero
  // has to set his position itself.
  hero.object().setParent(nullptr);
  // Init was given the stand shifted by -2 in z; this puts him on the stand itself.
  hero.object().setPosition(pos->position());
  hero.createvorlan();
}

// The counterpart of ShowCharInventory: each sets the canvas, the stand and the background, so
// calling one fully undoes the other. CloseAllPanel calls this when it finds the equipment screen
// open.
void MenuControl::ShowCharMenu() {
  Cv1->setActive(true);
  placeHero(hubStand);
  bg->setActive(true);
}

// Takes the hub's canvas and the camp away for the equipment screen. InventoryBt and CustomerBt
// call it before they set up that screen.
void MenuControl::ShowCharInventory() {
  Cv1->setActive(false);
  placeHero(inventoryStand);
  bg->setActive(false);
}

// Moves the parent of pos, so pos keeps its own offset within it. The hero's position must be read
// from pos after that move, or he would land on the previous stand. With no hero yet, only the
// stand moves.
void MenuControl::placeHero(engine::Vec3 stand) {
  pos->parent()->setLocalPosition(stand);
  if (PlayerControl::Instance) PlayerControl::Instance->object().setPosition(pos->position());
}

void MenuControl::OnDragM() {
  isDrag = true;
  // Starts the drag from the present pointer. Otherwise the first step would turn the hero by the
  // whole distance from where the previous drag ended.
  LastPos = world().input().pointer();
}

}  // namespace menus
