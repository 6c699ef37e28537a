#pragma once

#include <array>
#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace menus {

class PopUpSlLevelControl;
struct ItemTower;

/// One floor in the tower's list.
class UILevelTower final : public core::Behaviour {
 public:
  static void describe(engine::Type<UILevelTower>& type);

  /// Without a record it shows no stars.
  void Init(const ItemTower* itemTower, int level);
  void OnChose();

 private:
  engine::Ref<engine::Image> bg;
  std::array<const engine::Sprite*, 2> sprBg{};  ///< Reachable and locked.
  engine::Ref<engine::Object> padlock;
  engine::Ref<engine::Text> levelText;
  int levl = 0;  ///< The floor, from 0.
};

/// The tower screen: the floors, and the missions and rewards of the chosen one.
class TowerControl final : public core::Behaviour {
 public:
  static inline engine::Ref<TowerControl> Instance;
  static void describe(engine::Type<TowerControl>& type);

  /// Chooses a floor, if it has been reached.
  void ClickFloor(int l);
  /// Opens the level-start popup on the chosen floor.
  void Show();
  void Fight();
  /// Closes the popup if it is open, else the screen.
  void back();

 private:
  template <class T>
  using PerStar = std::array<engine::Ref<T>, core::starsPerLevel>;

  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onStart() override;

  engine::Ref<engine::ScrollView> content;  ///< Holds the rows, the top floor first.
  std::vector<engine::Ref<UILevelTower>> uiLevelTower;
  engine::Ref<engine::Text> title;
  PerStar<engine::Text> rewardTxt, missionTxt;
  PerStar<engine::Image> rewardImg;
  PerStar<engine::Object> CheckObj;
  std::array<const engine::Sprite*, 2> rewardSpr{};  ///< Gems and a wing.
  engine::Ref<engine::Object> x;                     ///< The marker on the chosen row.
  engine::Ref<PopUpSlLevelControl> popUpSLLV;
  int currTower = 0;
};

}  // namespace menus
