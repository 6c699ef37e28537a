#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/results/result_rules.hpp"
#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace menus {
struct RewaredTower;
}

namespace battle {

class UIGearEndGame;

/// What the win and the defeat panel share: the earnings with their video multipliers, the time and the loot.
/// The tower's panels have no gold.
class EndPanel : public core::Behaviour {
 public:
  static void describe(engine::Type<EndPanel>& type);

  void showAdGold();
  void showAdExp();

 protected:
  /// Places in `t`.
  static constexpr std::size_t expLine = 0, goldLine = 1, timeLine = 2;

  void open(std::int64_t expEarned, std::int64_t goldEarned, int seconds);
  /// Writes a line, if the panel has it.
  void write(std::size_t line, std::string_view text) const;

  std::int64_t gold = 0, exp = 0;

 private:
  /// "win" or "lose", for analytics.
  virtual std::string_view outcome() const = 0;
  /// A video has multiplied the amount.
  virtual void showMoreGold() = 0;
  virtual void showMoreExp() = 0;

  void showLoot() const;
  void drawMultiplier();
  void multiplyGold();
  void multiplyExp();

  std::array<engine::Ref<engine::Text>, 3> t;
  std::vector<engine::Ref<UIGearEndGame>> doG;        ///< The slots of the loot.
  engine::Ref<engine::Object> rewardGold, rewardExp;  ///< The video buttons,
  engine::Ref<engine::Image> btx2gold, btx2exp;       ///< their faces,
  std::array<const engine::Sprite*, 3> spr{};         ///< and those for x2, x3 and x4.
  std::vector<engine::Ref<engine::Text>> multiplierLabels_;
  int scaleGold = 1, scaleExp = 1;  ///< What a video multiplies by.
};

/// The win panel: stars, missions, earnings that count up, and the tower's rewards.
class winUiControl final : public EndPanel {
 public:
  static void describe(engine::Type<winUiControl>& type);

  void Init(const Stars& completemission, std::int64_t expEarned, std::int64_t goldEarned, int time);
  /// What the level pays on top, as it is paid: shown in brackets once the counting has arrived.
  void showLevelBonus(std::int64_t gold, std::int64_t experience);
  /// The panel has come in: shows the stars, and pays those of the tower.
  void ActiveStar();
  /// Starts the counting.
  void ChangeIsChange();

 private:
  template <class T>
  using PerStar = std::array<engine::Ref<T>, core::starsPerLevel>;

  void onUpdate() override;
  std::string_view outcome() const override { return "win"; }
  void showMoreGold() override;
  void showMoreExp() override;

  /// Moves `shown` one step towards `total`. False once it has arrived.
  bool countUp(std::size_t line, double& shown, std::int64_t total, std::int64_t levelBonus) const;
  void payFloor();
  /// False if the player has no room for it.
  bool pay(const menus::RewaredTower& reward) const;

  PerStar<engine::Object> Star;
  PerStar<engine::Animator> mission;
  engine::Ref<engine::Animator> expAnim, goldAnim;
  PerStar<engine::Image> rewaredEndGame;  ///< What each star of the tower has paid.
  PerStar<engine::Text> rewardText;
  std::array<const engine::Sprite*, 2> rewardSpr{};  ///< Gems, and a wing.

  Stars complMiss{};               ///< The missions that are met.
  double curGold = 0, curExp = 0;  ///< How far the counting has come.
  std::int64_t goldBonus_ = 0, expBonus_ = 0;
  bool isChangeGold = false, isChangeExp = false;
};

/// The defeat panel.
class LoseUiControl final : public EndPanel {
 public:
  static void describe(engine::Type<LoseUiControl>& type) { type.extends<EndPanel>(); }

  void Init(std::int64_t expEarned, std::int64_t goldEarned, int time);

 private:
  std::string_view outcome() const override { return "lose"; }
  void showMoreGold() override;
  void showMoreExp() override;
};

}  // namespace battle
