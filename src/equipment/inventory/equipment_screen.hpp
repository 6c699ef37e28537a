#pragma once

#include "core/behaviour.hpp"
#include "equipment/gear/gear.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace equipment {

class GearCell;
class GearObjUI;
class HeroStatPanel;
class InfoGearUIControl;

/// The equipment screen (the template `equipment/screen`): the worn slots around the hero, the owned items of
/// one kind, and the hero's stats. The gear view has four tabs, the wing view only that of the wings.
class GearUIControl final : public core::Behaviour {
 public:
  static inline engine::Ref<GearUIControl> Instance;
  static void describe(engine::Type<GearUIControl>& type);
  static std::string GetString(float value);

  /// The tabs, in the order of the gear kinds.
  enum class StateGear { weapon, helmet, armor, ring, wing };
  StateGear stateGear() const { return static_cast<StateGear>(curentType); }

  /// Opens the screen: 0 in the gear view, anything else in the wing view.
  void Init(int view);
  void Close();
  /// Plays one of the screen's clips.
  void show(const std::string& clip);
  void ShowGear();
  void OpenCustome();  ///< The wing view.

  /// Lists the owned items of a kind. Buttons call it as `OpenWeaponPopUp` and so on.
  void openTab(int kind);
  /// Opens the popup of the worn item of a kind. Buttons call it as `ShowWeapon` and so on.
  void showWorn(int kind);
  /// Sells every item in the grid that is neither worn nor locked.
  void SellAll();
  /// Wears the best item of each kind.
  void AutoEquid();

  /// Puts an item (or nothing) on the hero and in its slot.
  void wear(int kind, const Gear& g);
  /// Shows an item, or the empty picture, in the slot of a kind.
  void ChangeImge(const Gear& g, int kind);
  void ChangeLvText(const GearBase& g);
  /// Works out the hero's stats anew and shows them.
  void ChangeTextInfo();

  std::vector<engine::Ref<GearObjUI>> GearObjList;  ///< The grid; cell i shows place i of the list.
  engine::Ref<InfoGearUIControl> inforGear;         ///< The popup of an item in the grid.
  engine::Ref<InfoGearUIControl> inforInChar;       ///< The popup of a worn item.
  int curentType = kind::weapon;                    ///< The open tab's kind.
  float PriceSellAll = 0;                           ///< The gems of the last sale of all.

 private:
  /// The things on the screen that belong to one kind.
  struct KindParts {
    static void describe(engine::Type<KindParts>& type);

    engine::Ref<GearCell> slot;
    engine::Ref<engine::Object> group;  ///< The slot with all around it.
    engine::Ref<engine::Object> tab;
    engine::Ref<engine::Object> mark;  ///< Shown while the tab is open.
    const engine::Sprite* empty = nullptr;
  };
  /// A button's picture while its view is open, and while it is not.
  using ViewSprites = std::array<const engine::Sprite*, 2>;

  void onLoad() override;
  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onDisable() override;
  const KindParts& parts(int kind) const { return kinds_.at(static_cast<std::size_t>(kind)); }
  void showView(bool wings);
  void ChangeBtTop();
  void closePopups();

  PerKind<KindParts> kinds_;
  engine::Ref<HeroStatPanel> stats_;
  engine::Ref<engine::Object> backdrop_;  ///< In the world, behind the hero; shown with the screen.
  engine::Ref<engine::Text> SlotText;     ///< The count line.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> imgRed;   ///< The new-gear dot.
  engine::Ref<engine::Object> nullObj;  ///< Shown when the open tab lists nothing.
  engine::Ref<engine::Image> gearImg, custImg;
  ViewSprites gearSpr{}, custSpr{};
};

/// The hub's equipment button, whose dot tells of gear that has not been seen.
class GearButton final : public core::Behaviour {
 public:
  static void describe(engine::Type<GearButton>& type) { type.field("img", &GearButton::img); }

 private:
  void onEnable() override;

  engine::Ref<engine::Object> img;  ///< The dot.
};

}  // namespace equipment
