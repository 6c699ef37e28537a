#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace menus {
class notiEnless;
class OutOffGoldControl;
class PopUpSlLevelControl;
}  // namespace menus

namespace battle {

class BootButton;
class GrayUISkillControl;
class HitTextControl;
class LevelUpControl;
class LoseUiControl;
class PausePopUp;
class TextEndControl;
class winUiControl;

/// The hub of the battle display: it passes the touch controls to the hero, writes the battle's texts, and
/// pays and shows the result when the battle ends.
class InitUIPlayerControl : public core::Behaviour {
 public:
  static inline engine::Ref<InitUIPlayerControl> Instance;
  static void describe(engine::Type<InitUIPlayerControl>& type);

  static constexpr std::size_t skillCount = 3;

  // Controls: On is a press and Out a release. ------------------------------------------------------------

  virtual void OnLeftBt();
  virtual void OutLeftBt();
  virtual void OnRightBt();
  virtual void OutRightBt();
  void JumpBt();
  void DashBt();
  void OnAttackBt();
  void OutAttack();
  void OnSkill1();
  void OnSkill2();
  void OnSkill3();

  // Texts --------------------------------------------------------------------------------------------------

  void ChangeTitleMap(const std::string& value);
  /// The kills so far of the enemy kind `idE`, and those needed.
  void ChangeMissionText(int idE, int currentCountMission, int countmission);
  /// The kills on a floor of the tower.
  void ChangeTextMission(int value);
  void ChangeStageText(int currentStage, int stage);
  /// The clock, in seconds.
  void ChangeTextTime(int value);

  // The end of the battle ----------------------------------------------------------------------------------

  /// Pays and stores a win, and opens its panel.
  void WinCall();
  /// Pays and stores a defeat, and opens its panel.
  void LoseCall();
  static float CalculatorExp(int level);

  void Home(const std::string& screenOn = {});
  /// Offers this level again.
  void RePlay(const std::string& screenOn = {});
  /// Offers the following level.
  void Next();
  /// Starts the level that is offered.
  void Fight();
  /// Closes the level-start popup, if it is open.
  void withdrawOffer();
  void Upgrade();
  void Skill();
  void Inventory();

  engine::Ref<engine::Text> _lvText;
  engine::Ref<engine::Text> StartTower;  ///< Calls out a wave of the tower, and hides itself again.
  /// The cooldowns of the three skills and of the dash.
  std::array<engine::Ref<GrayUISkillControl>, skillCount + 1> GraySkill;
  engine::Ref<HitTextControl> hitTextControl;  ///< The combo counter.
  engine::Ref<TextEndControl> textAnim;        ///< The end banner.
  engine::Ref<engine::Animator> mauAnimator;   ///< The damage overlay: "mau" flashes it, "mauidle" does not.
  engine::Ref<engine::Object> AutoPlayBt;      ///< The auto-play switch.
  engine::Ref<LevelUpControl> lvUp;
  engine::Ref<menus::OutOffGoldControl> outof;  ///< The out-of-stamina popup.
  engine::Ref<menus::notiEnless> notisl;        ///< The notice popup.

 private:
  void onCreate() override { Instance = this; }
  void onStart() override;
  void onUpdate() override;
  void onApplicationPause(bool paused) override;

  void showSkills() const;
  void moveKnob() const;
  void veilBattle();
  bool offerMissingPiece();
  void maybeShowTip();
  void offerBattle(int step);

  engine::Ref<engine::Text> _nameText, _TimeText, _TitleMapText, _StageText, _MissionText;
  std::array<engine::Ref<engine::Image>, skillCount> SkillImg, PassiveSkillImg;
  std::array<const engine::Sprite*, skillCount + 1> SkillSpr{};  ///< The padlock, then the skills.
  engine::Ref<engine::Object> CircleMove;                        ///< The movement knob.
  engine::Ref<PausePopUp> pausePopUp;
  std::vector<engine::Ref<BootButton>> bootBt;  ///< The boost offers.

  engine::Ref<engine::Object> Black;                  ///< Dims the battle behind the end panels.
  std::vector<engine::Ref<engine::Object>> putAway_;  ///< What would show through behind them.
  engine::Ref<winUiControl> win;
  engine::Ref<LoseUiControl> lose;
  engine::Ref<menus::PopUpSlLevelControl> popUpnext;  ///< The level-start popup.
  bool isreplay = false;                              ///< It offers this level again, not the next.
};

}  // namespace battle
