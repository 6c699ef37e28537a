// Player1Control: being hit, stunned and seized.

#include "battle/battle_manager.hpp"
#include "battle/hero/surroundings.hpp"
#include "battle/hero/swordsman.hpp"
#include "core/sound_service.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"

namespace battle {

using core::GameState;
using engine::Vec3;

namespace {

constexpr float knockBackSpeed = 12;
constexpr Vec3 woundOffset{0, 0, -3}, gripOffset{0, 0, -1};

}  // namespace

void Player1Control::DoTriggerEnter(const engine::Contact& col) {
  PlayerControl::DoTriggerEnter(col);
  const auto damage = [&] { return col.other.get<enemies::DamageEnemyControl>().EBase->damage; };
  if (col.other.tag == "swordE") hit(damage(), true, col.other.position());
  if (col.other.tag == "skillE") hit(damage());
}

void Player1Control::hit(float hpD, bool isFall, Vec3 posAttack) {
  if (gameState() != GameState::playing) return;
  PlayerControl::hit(hpD, isFall, posAttack);
  const float damage = bleed(hpD);
  if (_hp <= 0) return DieCall(killed);
  if (!isFall || playerState == PlayerState::skill) return;
  showWound(damage);
  reel("BeHit", object().position().x >= posAttack.x ? knockBackSpeed : -knockBackSpeed);
}

void Player1Control::hit(float hpD) {
  if (gameState() != GameState::playing) return;
  PlayerControl::hit(hpD);
  canAttackJump = true;
  showWound(bleed(hpD));
  if (_hp <= 0) DieCall(killed);
}

void Player1Control::hit(float hpD, bool isStun) {
  if (gameState() != GameState::playing) return;
  PlayerControl::hit(hpD, isStun);
  canAttackJump = true;
  const float damage = bleed(hpD);
  if (_hp <= 0) return DieCall(killed);
  if (isIn({PlayerState::dash, PlayerState::skill})) return;
  showWound(damage);
  reel("Stun", 0);
}

float Player1Control::bleed(float hpD) {
  core::AudioControl::Instance->OnPlayerHit();
  const float damage = damageThrough(shield, hpD);
  setHealth(_hp - damage);
  DamageTaken -= damage;
  DamageTaken2 -= damage;
  return damage;
}

void Player1Control::showWound(float damage) const {
  world().pool("effect").spawn("HitPlayer", rootPos->position() + woundOffset);
  if (GameManager::Instance) GameManager::Instance->CreateTextHp(*rootPos, damage, false, true);
}

void Player1Control::reel(std::string_view clip, float sideways) {
  if (depthBeforeGrab_) return;  // He would walk off while he still hangs from the boss.
  anim->play(clip);
  rbody->velocity = {sideways, std::min(rbody->velocity.y, 0.f)};
  OnHit();
}

void Player1Control::OnHit() {
  cancelInvoke();
  regainControl(PlayerState::hit);
  canAttackJump = true;
  countAttack = chainRestarts;
}

void Player1Control::OutHit() {
  if (!heroIsFree()) return windDown();
  if (!isIn({PlayerState::hit, PlayerState::stun})) return;
  isGroud ? runOrStand() : play("Fall_Loop", PlayerState::jump_down);
  // A blow that a hit cut short goes on while the button is held, as it does from one blow to the next;
  // otherwise he would stand there taking blows with the attack held down.
  if (isAttack && isGroud) OnAttackBt(false);
}

void Player1Control::OnHitBoss3(engine::Object& pos) {
  if (playerState == PlayerState::die) return;
  countAttack = chainRestarts;
  if (!depthBeforeGrab_) depthBeforeGrab_ = object().position().z;
  object().setParent(&pos);
  object().setLocalPosition(gripOffset);
  rbody->useGravity = false;
  rbody->velocity = {0, 0};
  play("Shackle", PlayerState::stun);
}

void Player1Control::OutHitBoss3() {
  if (const auto depth = std::exchange(depthBeforeGrab_, std::nullopt)) {
    // The hand that held him has also tilted him, scaled him and changed his depth.
    const Vec3 at = object().position();
    const float turn = facing() > 0 ? 0 : 180;
    object().attachTo(nullptr);
    object().setLocalPosition({at.x, at.y, *depth});
    object().setLocalRotation({0, turn, 0});
    object().setLocalScale(Vec3{1});
    rbody->useGravity = true;  // Even if he has died in it.
  }
  if (playerState == PlayerState::die) return;
  rbody->useGravity = canAttackJump = acceptAttack = true;
  AttackJump2 = isGroud = false;
  OutHit();
}

}  // namespace battle
