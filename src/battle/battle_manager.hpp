#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/behaviour.hpp"

namespace equipment {
struct GearBase;
}
namespace menus {
class PopUpSlLevelControl;
}

namespace battle {

class UIGearEndGame;
class hpControl;

/// The manager of a battle scene: loads the map, creates the hero, keeps what the battle has earned, shows
/// the floating numbers, and leads out of the battle.
class GameManager final : public core::Behaviour {
 public:
  static inline engine::Ref<GameManager> Instance;
  static void describe(engine::Type<GameManager>& type);

  // Earnings ---------------------------------------------------------------------------------------------

  /// Pays experience with its bonuses, and raises the hero by every level that it pays for. With `ischeck`,
  /// levels gained after the battle has ended open the level-up panel.
  void ChangeExp(float amount, bool ischeck);
  /// Pays experience that has had its bonuses already, such as a multiple of what a battle earned.
  void addExperience(float gained, bool ischeck);
  /// The experience needed to leave a level.
  static float CalculatorExp(int level);
  /// Drops one item of the map's drop table, in the campaign.
  void CreateDo(engine::Vec3 position);
  /// Adds an item to the owned gear. If there is no room for it, tells the player so and gives false.
  bool receiveGear(const std::shared_ptr<equipment::GearBase>& gear);
  /// Offers a video whose reward, a random item, fills that slot of an end panel.
  void showVideoGetGear(UIGearEndGame& uiEnd);

  // Sights -----------------------------------------------------------------------------------------------

  /// A damage number over `trs`; `isCreat` is a critical hit, and `isPlayer` a hit on the hero.
  void CreateTextHp(const engine::Object& trs, float value, bool isCreat, bool isPlayer);
  void CreateTextGold(float value, engine::Vec3 position);
  void CreateTextExp(float value, engine::Vec3 position);
  void CreateTextBonusHp(float value, engine::Vec3 position);
  void CreateTextLevelUp();
  /// Trickles dust from above the view, and then drops a rock there. Only the x counts.
  engine::Routine CreateRock(engine::Vec3 position);

  // Ways out ---------------------------------------------------------------------------------------------

  /// To the menu, with the level map open.
  void Home();
  void HomeNotSL();
  void Upgrade();
  void Skill();
  void Inventory();
  /// The same level or floor again, paid for through the level-start popup that offered it.
  void RePlay(menus::PopUpSlLevelControl& offer);
  /// The following level or floor, paid for through the level-start popup that offered it.
  void Next(menus::PopUpSlLevelControl& offer);

  std::vector<std::string> E;         ///< The enemy templates of the endless feed.
  engine::Ref<engine::Object> go;     ///< The sign that tells the hero to walk on to the next wave.
  engine::Ref<engine::Object> bosHp;  ///< The boss health bar's object.
  /// The world x and y of the view's lower left corner, with the camera at x = 0: both are negative.
  float ScreenWidth = 0, ScreenHeight = 0;

  int countEDie = 0;     ///< Enemies killed in this battle.
  float goldLevel = 0;   ///< Gold picked up in this battle, before any bonus.
  float exp = 0;         ///< Experience gained in this battle, with its bonuses.
  float expLevel = 0;    ///< The hero's experience inside his level.
  bool LevelUp = false;  ///< The level-up panel is open, and blocks the end panels' buttons.
  std::vector<std::shared_ptr<equipment::GearBase>> gbase;  ///< Gear picked up in this battle, in order.

 private:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  void loadMap();
  void createHero();
  void measureView();
  void raiseLevel();
  void celebrateLevel(bool ischeck);
  void showExperience() const;
  void endadsGear();
  hpControl& floatingText(const std::string& name) const;
  void startBattle() const;

  engine::Ref<engine::Object> Ca;             ///< The parent of the floating numbers.
  engine::Ref<engine::Object> CV2;            ///< The parent of the level-up banner.
  float damageCrital = 0;                     ///< Critical hits up to this size are no record.
  engine::Ref<UIGearEndGame> uiGearRewarded;  ///< The slot that waits for a video's item.
};

}  // namespace battle
