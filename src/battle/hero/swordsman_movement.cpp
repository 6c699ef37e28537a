// Player1Control: his frame, his controls, and running, jumping and dashing.

#include <fmt/core.h>

#include "battle/hero/afterimage.hpp"
#include "battle/hero/hero_pool.hpp"
#include "battle/hero/surroundings.hpp"
#include "battle/hero/swordsman.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/sound_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"

namespace battle {

using core::GameState;
using engine::Key;
using engine::Vec3;
using enum PlayerControl::PlayerState;

REGISTER_COMPONENT(Player1Control);

namespace {

/// A vertical speed below this counts as none.
constexpr float stillness = 0.1f;
constexpr Vec3 behindHim{0, 0, 0.5f};

}  // namespace

// No method of this class assigns these four fields, so one that is not set through its name here
// stays 0: no running speed, no lift, no dash, or an afterimage without any wait between copies.
void Player1Control::describe(engine::Type<Player1Control>& type) {
  type.extends<PlayerControl>()
      .field("speed", &Player1Control::speed)
      .field("highJump", &Player1Control::highJump)
      .field("speedDash", &Player1Control::speedDash)
      .field("TimeVorlanRate", &Player1Control::TimeVorlanRate);
}

void Player1Control::Init(int indexW, int indexH, int indexWing, Vec3 Pos, bool isLock) {
  PlayerControl::Init(indexW, indexH, indexWing, Pos, isLock);
  isGroud = acceptAttack = true;
  createvorlan();
}

void Player1Control::Des() {
  PlayerControl::Des();
  PoolPlayer::DesObj(std::exchange(vorlan, nullptr));
}

void Player1Control::DoStart() {
  PlayerControl::DoStart();
  TimeVorlan = time().now;
}

// The controls must be read before `MoveMent`, which uses `move` in the same frame. Auto-play sets
// `isLeft` and `isRight`, from which `move` is then derived; otherwise `readKeys` sets it
// directly.
void Player1Control::DoUpdate() {
  PlayerControl::DoUpdate();
  if (AutoPlay && WaveManager::Instance) {
    playAlone();
    move = isLeft ? -1 : isRight ? 1 : 0;
  } else {
    readKeys();
  }
  leaveAfterimage();
  MoveMent();
  // A grab or a death can cut a skill short before its clip has ended the slow motion.
  if (CurrentTimeScale != 1 && playerState != skill) ChangeTimeScaleSkill1(1);
  // Locked in place, he never meets the ground.
  if (rbody->isKinematic && (playerState == jump_down || anim->normalizedTime() >= 1)) land();
}

// Controls -------------------------------------------------------------------------------------------------

bool Player1Control::heedsPress(bool isTrue) const { return heroIsFree() && (isTrue || !AutoPlay); }

/// A release counts during a pause too, or the control would still be held afterwards.
bool Player1Control::heedsRelease(bool isTrue) const {
  // `isTrue` marks calls that auto-play may make. The keyboard passes false, so its releases are
  // ignored while auto-play runs.
  return (heroIsFree() || gameState() == GameState::pause) && (isTrue || !AutoPlay);
}

void Player1Control::OnLeftBt(bool isTrue) {
  if (heedsPress(isTrue)) isLeft = true;
}

void Player1Control::OutLeftBt(bool isTrue) {
  if (heedsRelease(isTrue)) isLeft = false;
}

void Player1Control::OnRightBt(bool isTrue) {
  if (heedsPress(isTrue)) isRight = true;
}

void Player1Control::OutRightBt(bool isTrue) {
  if (heedsRelease(isTrue)) isRight = false;
}

void Player1Control::OnJumpBt(bool isTrue) {
  if (heedsPress(isTrue)) Jump();
}

void Player1Control::readKeys() {
  const engine::Input& input = world().input();
  if (heroIsFree()) {
    // Keys outrank the buttons, and left outranks right: with both arrow keys held, `move` is -1.
    // While he is not free, `move` keeps its last value.
    move = input.held(Key::left) ? -1 : input.held(Key::right) ? 1 : isLeft ? -1 : isRight ? 1 : 0;
    if (input.pressed(Key::up)) Jump();
    if (input.pressed(Key::z)) OnDashBt(false);
    if (input.pressed(Key::x)) OnSkillBt1();
    if (input.pressed(Key::c)) OnSkillBt2();
    if (input.pressed(Key::v)) OnSkillBt3();
    if (input.pressed(Key::space)) OnAttackBt(false);
  }
  // Compared with the last frame that he saw, since he misses a release that falls under an advertisement.
  const bool held = input.held(Key::space);
  // The exchange stores this frame's value and yields the previous one, so true followed by false
  // is a release. This stands outside the block above so that it is tracked even while he is not
  // free.
  if (std::exchange(attackKeyHeld_, held) && !held) OutAttackBt(false);
}

// Every frame ----------------------------------------------------------------------------------------------

void Player1Control::leaveAfterimage() {
  if (!isIn({jump, jump_down, dash, skill}) || gameState() != GameState::playing) return;
  if (time().now <= TimeVorlan) return;
  // Counted from now, not from the missed due time, so a long frame is not followed by a burst of
  // copies.
  TimeVorlan = time().now + TimeVorlanRate;
  engine::Object& copy = PoolPlayer::Instance->CreatePlayer(
      fmt::format("Player_Clone{}", settings().get(core::keys::indexbody)));
  copy.setPosition(object().position() + behindHim);
  copy.setRotation(object().rotation());
  // The copy gets the clip's name and how far his own animation has run, to match his pose at this
  // moment.
  copy.get<ClonePlayerControl>().Init(currentAnimation, anim->normalizedTime());
}

void Player1Control::faceMove() {
  // Without steering he keeps the way he faces. The half turn to the left makes `right().x`
  // negative, which is what `facing` reads.
  if (move != 0) object().setRotation({0, move < 0 ? 180 : 0, 0});
}

void Player1Control::MoveMent() {
  if (heroIsFree()) {
    // True just on a mismatch: standing while steered, or running while not. Restarting the clip
    // in every frame is thereby avoided.
    if (playerState == (move != 0 ? idle : run)) runOrStand();
    // He can be steered during an air blow but not during a ground blow, so a speed from
    // `AddForceAttack` is not overwritten here.
    if (isIn({idle, run, jump, jump_down}) || (playerState == attack && !isGroud)) {
      faceMove();
      if (!AttackJump2) {
        rbody->velocity.x = move * speed;
        if (AutoPlay && hasTarget() && distanceTo(*ETarget) > GetDistanceAttack()) DashBt(true);
      }
    }
  }
  if (playerState == dash) {
    // Set anew in each frame of the dash, with no vertical speed, so he travels level until
    // `ChangeSpeedDash` or `OutDash` ends it.
    rbody->velocity = {facing() * speedDash * scaleSpeedD, 0};
  } else if (rbody->velocity.y <= -stillness && isIn({idle, run, jump})) {
    isGroud = false;
    fall();
  }
}

// Standing, running and falling ----------------------------------------------------------------------------

void Player1Control::regainControl(PlayerState state) {
  playerState = state;
  object().setLayer("player");
  AttackJump2 = CanOutSkill = false;
  acceptAttack = rbody->useGravity = true;
}

void Player1Control::OnIdle() {
  regainControl(idle);
  rbody->velocity.x = 0;
}

void Player1Control::OnRun() { regainControl(run); }

void Player1Control::runOrStand(std::string_view standing) {
  // `standing` matters just when he is not steered: a landing passes "Fall_Idle", but a steered
  // hero goes straight into "Run".
  anim->play(move != 0 ? "Run" : standing);
  move != 0 ? OnRun() : OnIdle();
}

void Player1Control::enterFall(std::string_view afterimageClip) {
  // Blows, skills, wounds and a fall already under way are not interrupted.
  if (!isIn({idle, run, jump, dash})) return;
  countAttack = chainRestarts;
  playerState = jump_down;
  currentAnimation = afterimageClip;
  // A dash ends with no vertical speed, so entering the fall state does not by itself prove that
  // he has left the ground.
  if (rbody->velocity.y < -stillness) isGroud = false;
  AttackJump2 = false;
}

void Player1Control::fall() {
  anim->play("Jump_Fall");
  OnJumpDown();
}

void Player1Control::settle() { isGroud ? runOrStand() : play("Jump_Fall", jump_down); }

void Player1Control::windDown() { isGroud ? celebrateIfWon() : play("Jump_Fall", jump_down); }

void Player1Control::DoCollisionEnter(const engine::Contact&) { land(); }

void Player1Control::DoCollisionStay(const engine::Contact&) {
  // At the start of a jump he may still touch the ground while moving upwards; without this test
  // that contact would count as a landing.
  if (rbody->velocity.y < stillness) land();
}

void Player1Control::land() {
  if (isGroud) return;
  // Set before the check below, so that he counts as landed even if the battle has ended. A blow
  // still running when he lands is left to its own clip events.
  isGroud = canAttackJump = true;
  if (!heroIsFree()) return celebrateIfWon();
  if (isIn({jump, jump_down})) runOrStand("Fall_Idle");
}

// Jumping --------------------------------------------------------------------------------------------------

void Player1Control::Jump() {
  // Needs the ground, so there is no second jump in the air. This starts the clip and the state;
  // the upward speed and the clearing of `isGroud` come in `OnJump`. A press between the two is
  // refused because the jump state is not in the list.
  if (!heroIsFree() || !isGroud || !(isIn({idle, run, dash, attack}) || skillMayBeCut())) return;
  playerState = jump;
  acceptAttack = rbody->useGravity = true;
  CanOutSkill = false;
  dropSlash();
  core::AudioControl::Instance->OnJump();
  countAttack = chainRestarts;
  currentAnimation = "Idle_Jump";
  anim->play(currentAnimation);
}

void Player1Control::OnJump() {
  rbody->velocity.y = highJump;
  isGroud = AttackJump2 = false;
  playerState = jump;
  countAttack = chainRestarts;
  currentAnimation = "Idle_Jump";
}

void Player1Control::OutJumpFall() {
  if (isGroud && move != 0) {
    runOrStand();
  } else if (isGroud) {
    anim->play("Fall_Idle");
    // Does nothing if `land` has already made him idle, so the order in which contact and clip
    // event arrive does not matter.
    OnFallIdle();
  } else if (isIn({jump, jump_down})) {
    anim->play("Fall_Loop");
    OnJumpDown();
  }
}

void Player1Control::OnFallIdle() {
  if (isIn({jump, jump_down, dash})) OnIdle();
}

void Player1Control::OutFallIdle() {
  if (!heroIsFree()) return celebrateIfWon();
  // Passes from the landing clip to "Idle", unless he has been steered or has begun something else
  // meanwhile.
  if (move == 0 && playerState == idle) runOrStand();
}

// Dashing --------------------------------------------------------------------------------------------------

void Player1Control::OnDashBt(bool isTrue) {
  if (!heedsPress(isTrue) || TimeDash >= time().now) return;
  if (!isIn({idle, run, jump, jump_down, attack}) && !skillMayBeCut()) return;
  // Turns him first, because the dash takes its direction from `facing`, not from `move`.
  faceMove();
  countAttack = chainRestarts;
  CanOutSkill = false;
  currentAnimation = "Dash";
  play("Dash", dash);
}

void Player1Control::OnDash() {
  if (!heroIsFree()) return celebrateIfWon();
  // The dash state is accepted because `OnDashBt` has already set it; a hit that arrived in
  // between is left in charge.
  if (!isIn({idle, run, jump, jump_down, dash})) return;
  playerState = dash;
  core::AudioControl::Instance->OnDash();
  acceptAttack = true;
  dropSlash();
  if (display::exists()) {
    // The cooldown starts here, not at the press, and just where there is a display to show it.
    TimeDash = time().now + timeDashCooldown;
    display::showCooldown(display::dashOverlay, timeDashCooldown);
  }
  object().setLayer("dash");
  scaleSpeedD = 1;
  rbody->useGravity = AttackJump2 = false;
  currentAnimation = "Dash";
  ++countDash;
}

void Player1Control::ChangeSpeedDash() {
  scaleSpeedD = 0;
  rbody->useGravity = true;
  // The state is tested so that a blow or a hit that has replaced the dash keeps its own clip.
  if (isIn({jump, jump_down, dash})) isGroud ? runOrStand("Fall_Idle") : fall();
}

void Player1Control::OutDash() {
  // Even after the battle he must not hang in the air: a dash that ends above the ground turns
  // into a fall, and `land` then lets him celebrate.
  if (!heroIsFree()) return isGroud ? celebrateIfWon() : fall();
  if (playerState == dash) isGroud ? runOrStand() : fall();
}

}  // namespace battle
