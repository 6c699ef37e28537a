#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/behaviour.hpp"
#include "core/tuning.hpp"
#include "engine/base/run_static.hpp"

namespace engine {
class Camera;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace equipment {
class CharacterTab;
struct GearBase;
class GearUIControl;
class UpgradeButton;
}  // namespace equipment

namespace menus {

class DailyBonusControl;
class GetoShopMenu;
class infoGroundControl;
class itemRewardShop;
class notiEnless;
class NotiModeControl;
class OutOffGoldControl;
class PopUpSlLevelControl;
class ProfileControl;
class SelectLevelControl;
class SettingMenu;
class SpinControl;
class StoreControl;
class VipUIControl;

/// The hub of the menu scene: it shows the currencies and the hero, opens every panel, and acts on what
/// another scene asked it to open.
class MenuControl final : public core::Behaviour {
 public:
  static inline engine::Ref<MenuControl> Instance;
  static void describe(engine::Type<MenuControl>& type);
  static std::string GetString(float value);

  static constexpr int noTryOut = 100, noShopTab = 4;

  // What other scenes leave for the menu. Whoever acts on a wish clears it.
  static inline engine::RunStatic<int> wincount;                ///< Battles since the last tip.
  static inline engine::RunStatic<int> indexGeartry{noTryOut};  ///< The set pack that is being tried out.
  static inline engine::RunStatic<int> openShop{noShopTab};     ///< The store tab to open.
  static inline engine::RunStatic<bool> openUpgrade, openskill, openinventory;
  static inline engine::RunStatic<bool> slm;      ///< Open the level map.
  static inline engine::RunStatic<bool> isFirst;  ///< This run's automatic offer has been made.

  // Currencies. To add or spend some, use `grant` (menus/goods.hpp), which works in every scene.
  float Gold() const { return gold; }
  float Gem() const { return gem; }
  float Stamina() const { return stamina; }
  /// These store the value and show it.
  void setGold(float value);
  void setGem(float value);
  /// Only shows it: `StaminaControl` stores it.
  void setStamina(float value);

  // The hero.
  void CreatePlayer(int index);
  void ShowCharMenu();
  void ShowCharInventory();
  /// A drag that turns the hero starts and ends.
  void OnDragM();
  void OutDragM() { isDrag = false; }

  // Panels.
  void CloseAllPanel();
  void UpgreadBt(int index);  ///< The character panel: 0 stats, 1 skills.
  void InventoryBt(int isMenu);
  void CustomerBt(int isMenu);  ///< The wings.
  void infoBt();                ///< The profile.
  void settingBt();
  void Campain(int isMenu);  ///< The level map.
  void EndLessMode();        ///< The tower.
  void Rate();
  void notNowQuit();
  void okeQuit();
  void TopButton(const std::string& /*category*/) {}

  // The store.
  void storeBt() { showPanel(*storePanel); }
  /// Opens the store on a tab. Mind the flag: with `close`, the other panels stay open.
  void OpenShop(int index, bool close);
  void OpenShop(int index) { OpenShop(index, false); }
  engine::Ref<engine::Object> storePanel;
  engine::Ref<StoreControl> sto;
  engine::Ref<OutOffGoldControl> outOff;
  engine::Ref<GetoShopMenu> getToShop;

  // Set packs and gifts.
  void ShowInven();  ///< Offers the first set pack that is unowned.
  /// Whether a set pack is still unowned; shows or hides their button to match.
  bool CheckEnableButtonSpecialPack();
  void Tryopen();  ///< Starts the try-out battle.
  void EndSaleGem1();
  void CreateRndWing();

  // The calendars, the wheel and the VIP tiers.
  void ActiveDailyBonus();
  void callDailyBonus();  ///< Lets the daily bonus open by itself.
  void ShowLogin7days() { login7days->setActive(true); }
  void OnspinBt();
  void GrantVip1() { grantVip(1); }
  void GrantVip2() { grantVip(2); }
  void GrantVip3() { grantVip(3); }
  engine::Ref<DailyBonusControl> Dailybonus;
  engine::Ref<engine::Object> login7days;
  engine::Ref<SpinControl> spin;
  engine::Ref<VipUIControl> vipUI;

  // The reward popup. It only shows; the items are the kinds of `Goods`, and `count` lists the items' amounts
  // before the gear's.
  void ShowNormalItemShop(int indexitem, float count);
  void showInventory(const equipment::GearBase& g, float count);
  void ShowAllNormalItem(const std::vector<int>& indexIte, const std::vector<float>& countItem);
  void ShowAllInventory(const std::vector<const equipment::GearBase*>& g, const std::vector<float>& count);
  void ShowAll(const std::vector<int>& indexIte, const std::vector<const equipment::GearBase*>& g,
               const std::vector<float>& count);
  void Collect();

  engine::Ref<engine::Object> Cv1, Cv2, Cv3;  ///< The canvases of the hub, of popups and of made templates.
  engine::Ref<engine::Object> Black;          ///< The shade behind panels.
  engine::Ref<engine::Object> UIInventory;    ///< The equipment screen.
  engine::Ref<engine::Object> pos;            ///< Where the hero stands.
  engine::Ref<engine::Object> EffXoay;        ///< The level map's selection marker.
  engine::Ref<engine::ParticleSystem> particleXoay;
  engine::Ref<notiEnless> notiEndless;
  engine::Ref<NotiModeControl> notiMode;
  engine::Ref<PopUpSlLevelControl> popup;
  engine::Ref<SelectLevelControl> Slmap;
  engine::Ref<ProfileControl> profil;
  engine::Ref<SettingMenu> settingMenu;
  engine::Ref<infoGroundControl> infogroud;
  engine::Ref<equipment::CharacterTab> CharacterPanel;
  engine::Ref<equipment::GearUIControl> gearUI;
  engine::Ref<equipment::UpgradeButton> upgradeButton;
  /// The stat curves: attack, defence, health, critical damage.
  std::array<const core::BaseGame*, 4> baseGame{};

 private:
  using Labels = std::vector<engine::Ref<engine::Text>>;

  void onCreate() override { Instance = this; }
  void onStart() override;
  void onUpdate() override;
  void fitCamera();
  void grantVip(int tier);
  void placeHero(engine::Vec3 stand);
  void showPanel(engine::Object& panel);
  void goBack();
  void welcome();
  bool actOnWish();
  void makeOffers();
  void offerSetPack(int pack);
  void unlockSkills();

  engine::Ref<engine::Camera> came;
  engine::Ref<engine::Object> bg;  ///< The camp behind the hero.
  engine::Ref<engine::Object> infoPanel, settingpanel, TowerPanel;
  engine::Ref<engine::Object> sllv, sllv2;  ///< The level map, and an optional second page of it.
  engine::Ref<engine::Object> quitObj, ratenow, rewaredObj, btnSpecialPack;
  engine::Ref<engine::Image> twerBt;                ///< The tower button,
  std::array<const engine::Sprite*, 2> sprTower{};  ///< open and locked.
  std::vector<const engine::Sprite*> spriteItem;    ///< The pictures of `Goods`.
  std::vector<engine::Ref<itemRewardShop>> itemShop;
  Labels TextGold, TextGem, TextStamina;

  float gold = 0, gem = 0, stamina = 0;
  bool isDrag = false;
  engine::Vec2 LastPos{0};  ///< The pointer at the last step of the drag.
};

}  // namespace menus
