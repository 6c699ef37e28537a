// Player1Control: auto-play, which presses the same controls as a person.

#include "battle/battle_manager.hpp"
#include "battle/hero/surroundings.hpp"
#include "battle/hero/swordsman.hpp"
#include "battle/waves/wave_manager.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"

namespace battle {

using enemies::EnemyBase;

namespace {

// The reaches are horizontal distances, and `GetDistanceAttack` picks among them by which skills
// are ready.
constexpr float rangedReach = 30, smashReach = 3.5f, swordReach = 3;
/// A target this near counts as in front. Turning takes a step, which would carry him past it again for ever.
constexpr float underfoot = 0.25f;
/// The vertical speeds near the top of a jump, between which an air blow is worth striking.
constexpr float fastestFall = -10, fastestRise = 8;

}  // namespace

void Player1Control::playAlone() {
  // After the battle it must neither raise the dead nor cut the victory pose short.
  if (gameState() != core::GameState::playing) return;
  const WaveManager& waves = *WaveManager::Instance;
  // Choosing and pursuing take separate frames. The test for an empty list also protects
  // `chooseTarget`, whose minimum needs at least one enemy.
  if (!waves.ListEBase.empty()) return hasTarget() ? pursueTarget() : chooseTarget();
  if (waves.countMission != 0) return;
  if (!waves.isCreate) return followGoSign();
  if (isIn({PlayerState::idle, PlayerState::dash})) return;
  anim->play("Idle");
  OnIdle();
  // `DoUpdate` works out `move` from these flags right after this call, so a flag left set would
  // make `MoveMent` start him running again in the same frame.
  isLeft = isRight = false;
}

void Player1Control::followGoSign() {
  if (!GameManager::Instance->go->active()) return;
  // He first runs to the right; once in the run state he asks for a dash, which `OnDashBt` refuses
  // during its cooldown.
  playerState == PlayerState::run ? DashBt(true) : holdDirection(true);
}

bool Player1Control::hasTarget() const {
  return ETarget && ETarget->enemyState != EnemyBase::EnemyState::die;
}

float Player1Control::distanceTo(const EnemyBase& enemy) const {
  return std::abs(enemy.object().position().x - object().position().x);
}

void Player1Control::chooseTarget() {
  // Compares horizontal distance alone; of equally near enemies, the first in the list wins.
  ETarget = std::ranges::min(WaveManager::Instance->ListEBase, {},
                             [this](const engine::Ref<EnemyBase>& enemy) { return distanceTo(*enemy); });
}

void Player1Control::holdDirection(bool right) {
  isRight = right;
  isLeft = !right;
}

void Player1Control::pursueTarget() {
  switch (CheckAttackEnemy()) {
    case Verdict::turnRight:
    case Verdict::turnLeft:
    case Verdict::tooFar:
      return holdDirection(object().position().x < ETarget->object().position().x);
    case Verdict::strike:
      return AttackAuto();
    case Verdict::reeling:
    case Verdict::busy:
      return;
  }
}

// The order of tests matters: a reeling hero does nothing, and turning comes before reach. Facing
// right with the enemy 2 to the left gives -2, below -0.25, so he turns left; at 0.2 to the left
// he goes on to the reach test.
Player1Control::Verdict Player1Control::CheckAttackEnemy() {
  if (isIn({PlayerState::hit, PlayerState::stun})) return Verdict::reeling;
  const float toTheRight = ETarget->object().position().x - object().position().x;
  if (toTheRight * facing() < -underfoot) return toTheRight > 0 ? Verdict::turnRight : Verdict::turnLeft;
  DistanceAttack = GetDistanceAttack();
  if (std::abs(toTheRight) > DistanceAttack) return Verdict::tooFar;
  return acceptAttack ? Verdict::strike : Verdict::busy;
}

bool Player1Control::worthCasting(bool unlocked, double readyAt) const {
  // Without a living target, readiness alone decides.
  return isReady(unlocked, readyAt) && !(hasTarget() && ETarget->untouchable());
}

// The reach shrinks as skills are spent: 30 while skill 1 or 3 is worth casting, 3.5 with just
// skill 2, otherwise 3. `MoveMent` also dashes at a target beyond it.
float Player1Control::GetDistanceAttack() const {
  if (worthCasting(unlockSk1, TimeSkill1) || worthCasting(unlockSk3, TimeSkill3)) return rangedReach;
  return worthCasting(unlockSk2, TimeSkill2) ? smashReach : swordReach;
}

void Player1Control::AttackAuto() {
  // Stops him for the strike. The presses below pass true, since `heedsPress` drops false during
  // auto-play.
  isLeft = isRight = false;
  const bool flies = ETarget->object().position().y >= 0;
  if (isGroud && worthCasting(unlockSk1, TimeSkill1)) return OnSkill1(true);
  if (isGroud && worthCasting(unlockSk3, TimeSkill3)) return OnSkill3(true);
  if (worthCasting(unlockSk2, TimeSkill2)) return OnSkill2(true);
  // A target at height 0 or above is met by a jump; later frames reach the last line, which
  // strikes once his vertical speed lies between -10 and 8.
  if (isGroud) return flies ? OnJumpBt(true) : OnAttackBt(true);
  if (flies && rbody->velocity.y >= fastestFall && rbody->velocity.y <= fastestRise) OnAttackBt(true);
}

}  // namespace battle
