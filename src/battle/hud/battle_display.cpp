/*
 * Turns the player's input into calls on the hero and the pause popup, and writes the battle's
 * texts. At the start it fills the skill slots, level and name from the stored settings; after
 * that, each frame reads the escape key and moves the knob. The button hooks share one helper,
 * which looks the hero up anew at every press. Pausing is left to the popup, which changes the
 * game state and the time scale together. The text methods keep no counts: they show the numbers
 * their callers hand them.
 */
#include "battle/hud/battle_display.hpp"

#include <fmt/format.h>

#include "battle/hero/combo_counter.hpp"
#include "battle/hero/hero.hpp"
#include "battle/hud/boost_offer.hpp"
#include "battle/hud/cooldown.hpp"
#include "battle/hud/display_texts.hpp"
#include "battle/hud/pause_popup.hpp"
#include "battle/results/end_banner.hpp"
#include "battle/results/end_panels.hpp"
#include "battle/results/level_up_panel.hpp"
#include "core/game_state.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/notice.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/store/shortage.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::GameState;
using core::GameStatesControl;
using core::GameType;

// Both ways into a pause from here, the escape key and the app going to the background, ask this
// first, so neither opens the popup in the tutorial.
bool mayPause() { return GameStatesControl::Instance->gameType != GameType::tutorial; }

/// Passes a person's press or release to the hero.
void tellHero(void (PlayerControl::*hook)(bool)) {
  // Without a hero the press is dropped. The false marks a person's hand; the auto-play switch
  // calls the same release hooks with true.
  if (PlayerControl* hero = PlayerControl::Instance) (hero->*hook)(false);
}

}  // namespace

REGISTER_COMPONENT(InitUIPlayerControl);

// The strings are the names by which the members are bound, and they need not match the C++ names:
// "putAway" stands for `putAway_`. Renaming a member leaves its string as it is.
void InitUIPlayerControl::describe(engine::Type<InitUIPlayerControl>& type) {
  using Self = InitUIPlayerControl;
  type.field("_lvText", &Self::_lvText)
      .field("_nameText", &Self::_nameText)
      .field("_TimeText", &Self::_TimeText)
      .field("_TitleMapText", &Self::_TitleMapText)
      .field("_StageText", &Self::_StageText)
      .field("_MissionText", &Self::_MissionText)
      .field("SkillImg", &Self::SkillImg)
      .field("PassiveSkillImg", &Self::PassiveSkillImg)
      .field("SkillSpr", &Self::SkillSpr)
      .field("GraySkill", &Self::GraySkill)
      .field("win", &Self::win)
      .field("lose", &Self::lose)
      .field("Black", &Self::Black)
      .field("putAway", &Self::putAway_)
      .field("CircleMove", &Self::CircleMove)
      .field("hitTextControl", &Self::hitTextControl)
      .field("textAnim", &Self::textAnim)
      .field("pausePopUp", &Self::pausePopUp)
      .field("outof", &Self::outof)
      .field("notisl", &Self::notisl)
      .field("lvUp", &Self::lvUp)
      .field("bootBt", &Self::bootBt)
      .field("mauAnimator", &Self::mauAnimator)
      .field("AutoPlayBt", &Self::AutoPlayBt)
      .field("popUpnext", &Self::popUpnext)
      .field("StartTower", &Self::StartTower);
  // Home and RePlay are wrapped in lambdas because a pointer to a member function does not carry
  // its default argument.
  type.method("OnLeftBt", &Self::OnLeftBt)
      .method("OutLeftBt", &Self::OutLeftBt)
      .method("OnRightBt", &Self::OnRightBt)
      .method("OutRightBt", &Self::OutRightBt)
      .method("JumpBt", &Self::JumpBt)
      .method("DashBt", &Self::DashBt)
      .method("OnAttackBt", &Self::OnAttackBt)
      .method("OutAttack", &Self::OutAttack)
      .method("OnSkill1", &Self::OnSkill1)
      .method("OnSkill2", &Self::OnSkill2)
      .method("OnSkill3", &Self::OnSkill3)
      .method("Home", [](Self& self) { self.Home(); })
      .method("RePlay", [](Self& self) { self.RePlay(); })
      .method("Next", &Self::Next)
      .method("Fight", &Self::Fight)
      .method("Upgrade", &Self::Upgrade)
      .method("Skill", &Self::Skill)
      .method("Inventory", &Self::Inventory);
}

// Ends any combo display, so that the battle opens without one. In practice it returns before the
// boost offers are initialised, so their twenty seconds never begin there.
void InitUIPlayerControl::onStart() {
  showSkills();
  _lvText->setText(std::to_string(settings().get(keys::levelnv)));
  _nameText->setLiteral(upperCase(settings().get(keys::name)));
  hitTextControl->EndHit();
  if (core::inPractice()) return;
  for (const auto& offer : bootBt) offer->Init();
}

void InitUIPlayerControl::showSkills() const {
  constexpr std::array skills{keys::ulskill1, keys::ulskill2, keys::ulskill3};
  constexpr std::array passives{keys::ulPassiveskill1, keys::ulPassiveskill2, keys::ulPassiveskill3};
  for (std::size_t i = 0; i < skillCount; ++i) {
    // Sprite 0 is the padlock, so skill i has sprite i + 1: the second skill (i = 1) shows sprite
    // 2 once its stored level is above 0. Practice unlocks the pictures of all three, whatever is
    // stored.
    SkillImg[i]->sprite = SkillSpr[core::inPractice() || settings().get(skills[i]) > 0 ? i + 1 : 0];
    // Passive skills have no padlock: one that is not owned is hidden, in practice too.
    PassiveSkillImg[i]->object().setActive(settings().get(passives[i]) > 0);
  }
}

// Escape works as a toggle. While the game is paused it resumes; in any other state it asks for
// the popup, which refuses unless the battle is being played, so the key does nothing after a win
// or a defeat.
void InitUIPlayerControl::onUpdate() {
  if (world().input().pressed(engine::Key::escape) && mayPause()) {
    if (GameStatesControl::Instance->gameState == GameState::pause) {
      pausePopUp->Resume();
    } else {
      pausePopUp->ActiveObject();
    }
  }
  moveKnob();
}

// Acts only on leaving the app. Coming back does not resume, so the player finds the popup open
// and chooses when to go on.
void InitUIPlayerControl::onApplicationPause(bool paused) {
  if (paused && mayPause()) pausePopUp->ActiveObject();
}

// The knob follows the pointer only while the hero is moving to a side, and otherwise returns to
// the centre of its track.
void InitUIPlayerControl::moveKnob() const {
  const PlayerControl* hero = PlayerControl::Instance;
  if (!hero || !(hero->isLeft || hero->isRight)) return CircleMove->setLocalPosition(engine::Vec3{0});

  // Measured afresh and in the track's units, since the window can change its size.
  constexpr float reach = 92;
  const engine::Matrix& track = CircleMove->parent()->matrix();
  const float PosOriCircle = track.origin.x;
  // Subtracting the origin and dividing by the horizontal scale turns screen units into track
  // units: with the origin at 200, a scale of 2 and the pointer at 260, the offset is 30.
  const float offset = (world().input().pointer().x - PosOriCircle) / track.x.x;
  // Beyond the reach the knob is left where it last was instead of being moved to the edge, so a
  // finger that slides far out does not drag it off the track.
  if (offset >= -reach && offset < reach) CircleMove->setLocalPosition({offset, 0, 0});
}

void InitUIPlayerControl::OnLeftBt() { tellHero(&PlayerControl::OnLeftBt); }
void InitUIPlayerControl::OutLeftBt() { tellHero(&PlayerControl::OutLeftBt); }
void InitUIPlayerControl::OnRightBt() { tellHero(&PlayerControl::OnRightBt); }
void InitUIPlayerControl::OutRightBt() { tellHero(&PlayerControl::OutRightBt); }
void InitUIPlayerControl::OnAttackBt() { tellHero(&PlayerControl::OnAttackBt); }
void InitUIPlayerControl::OutAttack() { tellHero(&PlayerControl::OutAttackBt); }
void InitUIPlayerControl::JumpBt() { tellHero(&PlayerControl::OnJumpBt); }
void InitUIPlayerControl::DashBt() { tellHero(&PlayerControl::DashBt); }
void InitUIPlayerControl::OnSkill1() { tellHero(&PlayerControl::OnSkill1); }
void InitUIPlayerControl::OnSkill2() { tellHero(&PlayerControl::OnSkill2); }
void InitUIPlayerControl::OnSkill3() { tellHero(&PlayerControl::OnSkill3); }

// The pause popup calls this on resuming, whether or not a level was on offer, hence the check
// before closing.
void InitUIPlayerControl::withdrawOffer() {
  if (popUpnext->object().active()) popUpnext->Close();
}

void InitUIPlayerControl::ChangeTitleMap(const std::string& value) { _TitleMapText->setText(value); }

// Shares its text field with ChangeTextMission, so whichever of the two is called last is what the
// player reads.
void InitUIPlayerControl::ChangeMissionText(int idE, int currentCountMission, int countmission) {
  _MissionText->setText(missionText(idE, currentCountMission, countmission));
}

void InitUIPlayerControl::ChangeTextMission(int value) {
  _MissionText->setText(fmt::format("Kill All Enemies: {}", value));
}

void InitUIPlayerControl::ChangeStageText(int currentStage, int stage) {
  _StageText->setText(fmt::format("Wave {}/{}", currentStage, stage));
}

// Only redraws the clock. Code that changes the remaining time must call this itself, as the time
// boost does.
void InitUIPlayerControl::ChangeTextTime(int value) { _TimeText->setText(clockText(value)); }

}  // namespace battle
