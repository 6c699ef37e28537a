// Player1Control: the chains of blows on the ground and in the air, and the skills.

#include <fmt/core.h>

#include "battle/hero/hero_pool.hpp"
#include "battle/hero/skill_objects.hpp"
#include "battle/hero/surroundings.hpp"
#include "battle/hero/swordsman.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"

namespace battle {

using core::GameState;
using enum PlayerControl::PlayerState;

namespace {

constexpr int groundBlows = 4, airBlows = 2;
constexpr float airBlowLift = 12, slamSpeed = 80, skillLunge = 15;
constexpr float afterSkillSeconds = 10;
constexpr int groundSmash = 2;
/// The tutorial's hero holds a lent sword, of which there is no record.
constexpr int tutorialSlashLook = 3;

/// The trails that come in the weapons' six looks.
constexpr std::array<std::string_view, 7> trails{"Slash1",    "Slash2",     "Slash3",          "Slash4",
                                                 "SlashDash", "SlashJump2", "SlashJumpAttack1"};

// A count at or past the chain's length gives 1 again. On the ground, with a length of 4, the
// counts run 1, 2, 3, 4, 1; `chainRestarts`, which is 5, gives 1 for both chains, and a ground
// count of 3 carried into the air gives 1 too.
int nextInChain(int blow, int length) { return blow < length ? blow + 1 : 1; }

}  // namespace

// Blows ----------------------------------------------------------------------------------------------------

void Player1Control::OnAttackBt(bool isTrue) {
  if (!heedsPress(isTrue)) return;
  // Noted before the `acceptAttack` test, so that a press during a blow is kept and
  // `CheckOutAttack` can follow it up.
  isAttack = true;
  if (!acceptAttack) return;
  if (isGroud && isIn({idle, run, attack})) {
    countAttack = nextInChain(countAttack, groundBlows);
    anim->play(fmt::format("Attack{}", countAttack));
    OnAttack();
  } else if (isGroud && playerState == dash) {
    countAttack = 1;
    anim->play("DashAttack");
    OnAttackDash();
  } else if (!isGroud && canAttackJump && isIn({jump, jump_down, attack})) {
    countAttack = nextInChain(countAttack, airBlows);
    anim->play(fmt::format("JumpAttack{}", countAttack));
    OnAttackJump();
  }
}

void Player1Control::OutAttackBt(bool isTrue) {
  if (heedsRelease(isTrue)) isAttack = false;
}

// Shuts out further blows and skills until `acceptAttack` is set again, and undoes the layer that
// a dash set. Gravity is left to the caller.
void Player1Control::beginBlow() {
  playerState = attack;
  object().setLayer("player");
  acceptAttack = AttackJump2 = false;
}

void Player1Control::OnAttack() {
  OnAttackDash();
  faceMove();
}

void Player1Control::OnAttackDash() {
  beginBlow();
  rbody->useGravity = true;
}

// Replaces his vertical speed instead of adding to it, so the lift is 12 whether he was rising or
// falling. `MoveMent` goes on steering him during this blow.
void Player1Control::OnAttackJump() {
  beginBlow();
  rbody->velocity.y = airBlowLift;
  faceMove();
}

void Player1Control::OnAttackJump2() {
  OnAttackJump();
  // These two must follow `OnAttackJump`, whose `beginBlow` clears `AttackJump2`. With the flag
  // set, `MoveMent` leaves the sideways speed at 0.
  rbody->velocity.x = 0;
  AttackJump2 = true;
}

void Player1Control::CheckAttackJump2() {
  if (gameState() != GameState::playing) return;
  rbody->useGravity = true;
  rbody->velocity = {0, -slamSpeed};
}

void Player1Control::AddForceAttack(float value) { rbody->velocity.x = facing() * value; }

void Player1Control::CheckOutAttack() {
  if (gameState() != GameState::playing) return;
  // Must come before the strike at the end, which would otherwise just note the press and return.
  acceptAttack = true;
  if (isGroud && move == 0) {
    playerState = idle;  // The blow's clip plays on to its end, until which the chain can go on.
  } else {
    settle();
  }
  // False marks a person's press, so `heedsPress` drops this during auto-play, which strikes by
  // its own choice.
  if (isAttack) OnAttackBt(false);
}

void Player1Control::CheckOutAttackJump() {
  // Cleared ahead of the game state test in `CheckOutAttack`, so he can be steered again even if
  // that returns early.
  AttackJump2 = false;
  CheckOutAttack();
}

// Leaves `acceptAttack` as it is: a held button strikes here if the next blow has already been
// allowed. In the air without the button, he stays in the attack state.
void Player1Control::CheckOutAttackJump1() {
  if (gameState() != GameState::playing) return;
  if (isAttack) {
    OnAttackBt(false);
  } else if (isGroud && move != 0) {
    runOrStand();
  } else if (isGroud) {
    playerState = idle;
  }
}

void Player1Control::CheckOutAttackDash() {
  if (gameState() != GameState::playing) return;
  // Set before `CheckOutAttack`, which may strike at once: the count of 1 from the dash blow would
  // make that `Attack2`, whereas 5 makes it `Attack1`.
  countAttack = chainRestarts;
  rbody->useGravity = true;
  CheckOutAttack();
}

// While he is free, a state outside `from`, such as a hit or a skill, means that something else
// has taken over, and it is left undisturbed. Once he is not free the state is not looked at, and
// he winds down.
bool Player1Control::endBlow(States from) {
  if (heroIsFree() && !isIn(from)) return false;
  countAttack = chainRestarts;
  if (heroIsFree()) {
    acceptAttack = true;
    settle();
  } else {
    windDown();
  }
  return true;
}

// Idle and run are accepted because `CheckOutAttack` may have left the attack state before the
// clip reached its end.
void Player1Control::OutAttack() { endBlow({idle, run, attack}); }

void Player1Control::OutAttackJump() {
  // Ending an air blow while still airborne bars another until `land` or a hit sets
  // `canAttackJump` again.
  if (endBlow({idle, run, jump, jump_down, attack}) && !isGroud) canAttackJump = false;
}

void Player1Control::OutAttackDash() {
  if (endBlow({idle, run, jump, jump_down, dash, attack})) rbody->useGravity = true;
}

// Effects --------------------------------------------------------------------------------------------------

engine::Object& Player1Control::carry(std::string_view effect, float depth) {
  engine::Object& made = PoolPlayer::Instance->CreatePlayer(effect);
  made.attachTo(&object());
  made.setPosition(object().position() + engine::Vec3{0, 0, depth});
  return made;
}

void Player1Control::CreateSlashAttck(std::string_view name) {
  if (gameState() != GameState::playing) return;
  const bool tutorial = core::GameStatesControl::Instance->gameType == core::GameType::tutorial;
  // The weapon's record decides first, then the tutorial, then look 1. With look 3, "Slash2"
  // becomes "Slash2-3"; a name outside `trails` is used unchanged.
  const int look = wp ? slashLook(wp->indexImage) : tutorial ? tutorialSlashLook : 1;
  const bool hasLooks = std::ranges::find(trails, name) != trails.end();
  slahObj = carry(hasLooks ? fmt::format("{}-{}", name, look) : std::string(name), -1);
}

// The reference is emptied as the trail is handed over, so a later jump or dash cannot give the
// same trail back twice.
void Player1Control::dropSlash() { PoolPlayer::DesObj(std::exchange(slahObj, nullptr)); }

void Player1Control::CreateSlashSkill1(std::string_view name) {
  PoolPlayer::Instance->CreatePlayer(name).attachTo(HandR);
}

void Player1Control::CreateSlashSkillSword1(std::string_view name) { carry(name, 1); }

void Player1Control::CreateSlashSkill3(std::string_view name) {
  world().pool("effect").spawn(name, Sword.get());
}

void Player1Control::CallShake() { shakeCamera(); }

// Skills ---------------------------------------------------------------------------------------------------

void Player1Control::OnSkill1(bool isTrue) {
  if (heedsPress(isTrue)) OnSkillBt1();
}

void Player1Control::OnSkill2(bool isTrue) {
  if (heedsPress(isTrue)) OnSkillBt2();
}

void Player1Control::OnSkill3(bool isTrue) {
  if (heedsPress(isTrue)) OnSkillBt3();
}

void Player1Control::OnSkillBt1() { cast(1, unlockSk1, TimeSkill1, countDownSkill1); }
void Player1Control::OnSkillBt2() { cast(2, unlockSk2, TimeSkill2, countDownSkill2); }
void Player1Control::OnSkillBt3() { cast(3, unlockSk3, TimeSkill3, countDownSkill3); }

// `readyAt` refers to the skill's own `TimeSkill` field, so writing to it starts that skill's
// cooldown.
void Player1Control::cast(int number, bool unlocked, double& readyAt, float cooldown) {
  if (!heroIsFree() || !isReady(unlocked, readyAt) || !acceptAttack) return;
  // The ground smash may start in the air; the other two need the ground.
  const bool possible =
      number == groundSmash ? isIn({idle, run, dash, jump, jump_down}) : isGroud && isIn({idle, run, dash});
  if (!possible) return;
  // `OnSkill` refuses the dash state, so a dash has to end first, into a run, a stand or a fall.
  // It also has to precede the skill's clip, because ending a dash plays a clip of its own.
  // Outside a dash this does nothing.
  OutDash();
  currentAnimation = fmt::format("Skill{}", number);
  anim->play(currentAnimation);
  OnSkill();
  if (!display::exists()) return;
  // `CoolDown` is a percentage taken off: a cooldown of 10 with a `CoolDown` of 20 gives 10 * 80 /
  // 100 = 8 seconds. Without a display this is not reached, and the skill stays ready.
  const float wait = cooldown * (100 - rtValue.CoolDown) / 100;
  readyAt = time().now + wait;
  display::showCooldown(number - 1, wait);
}

void Player1Control::OnSkill() {
  // A repeated call during the skill ends here, since the skill state is not in the list, and so
  // does not stop his movement again.
  if (!isIn({idle, run, jump, jump_down})) return;
  countAttack = chainRestarts;
  playerState = skill;
  acceptAttack = AttackJump2 = false;
  object().setLayer("skill");
  rbody->useGravity = true;
  rbody->velocity = {0, 0};
}

void Player1Control::ChangeCanOutSkill() {
  CanOutSkill = true;
  // The running window is stopped first, or its end would cut the new one short: called again
  // after 6 seconds, the old one would clear the flag 4 seconds into the new ten.
  stopRoutine("afterSkill");
  startRoutine("afterSkill", afterSkillWindow());
}

engine::Routine Player1Control::afterSkillWindow() {
  ScaleDamageAfterSkill = true;
  co_await engine::seconds(afterSkillSeconds);
  ScaleDamageAfterSkill = false;
}

void Player1Control::OutSkill() {
  if (!heroIsFree()) return celebrateIfWon();
  // If a jump, a dash or a hit has already replaced the skill, the end of its clip must not
  // override that state.
  if (playerState == skill) runOrStand();
}

void Player1Control::CallSkill1() {
  const engine::Vec3 camera = world().camera->object().position();
  PoolPlayer::Instance->CreatePlayer("Skill1").setPosition({camera.x, camera.y, 0});
}

void Player1Control::ChangeTimeScaleSkill1(float value) {
  // Recorded even when the clock is left alone, because `DoUpdate` compares it with 1 to find slow
  // motion left over from a skill that was cut short.
  CurrentTimeScale = value;
  // A pause, a boss's entrance and a win have set the clock for reasons of their own.
  if (time().scale > 0 && gameState() != GameState::win) time().scale = value;
}

void Player1Control::CheckMaxSkill2() { rbody->velocity = {0, -slamSpeed}; }

void Player1Control::CallSkill3() {
  PoolPlayer::Instance->CreatePlayer("SlashSkill3Obj").get<Skill3RenderControl>().Init(object());
}

// `MoveMent` does not steer him in the skill state, so it does not overwrite this speed before
// `OffForceSkill3` clears it.
void Player1Control::AddForceSkill3() { rbody->velocity = {facing() * skillLunge, 0}; }
void Player1Control::OffForceSkill3() { rbody->velocity = {0, 0}; }

}  // namespace battle
