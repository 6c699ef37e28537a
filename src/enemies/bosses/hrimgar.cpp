/*
 * Runs Hrimgar's fight as a chain of clip events, which pick the next skill and play it or walk
 * him to it. Blows need the hero in reach; a leap leads on to a charge or the beam, and a finished
 * series of charges leads back to blows. `DoUpdate` does the sideways travel of leap and charge,
 * but only while `isMoveSkill` is set.
 */
#include "enemies/bosses/hrimgar.hpp"

#include "enemies/bosses/boss_shots.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"

namespace enemies {

REGISTER_COMPONENT(Boss2Control);

namespace {

constexpr float arenaMargin = 2;
constexpr int leap = 3, beam = 4, charge = 5;
constexpr float leapSeconds = 0.5f, leapSpeed = 13;
constexpr float chargeSeconds = 0.67f;
constexpr int chargesInSeries = 3;
constexpr int rockLevelFactor = 3;

}  // namespace

void Boss2Control::describe(engine::Type<Boss2Control>& type) {
  type.extends<WalkingBoss>()
      .method("OutRun", &Boss2Control::OutRun)
      .method("OutAttack", &Boss2Control::OutAttack)
      .method("OnSkill3", &Boss2Control::OnSkill3)
      .method("AddForeSkill3", &Boss2Control::AddForeSkill3)
      .method("OutSkill3", &Boss2Control::OutSkill3)
      .method("AcceptIsMoveSkill", &Boss2Control::AcceptIsMoveSkill)
      .method("changeIsmoveSkill", &Boss2Control::changeIsmoveSkill)
      .method("OutSkill5", &Boss2Control::OutSkill5)
      .method("CallBullet2", &Boss2Control::CallBullet2)
      .method("StopBullet2", &Boss2Control::StopBullet2)
      .method("CallCreateRock", &Boss2Control::CallCreateRock)
      .method("OutSkill7", &Boss2Control::OutSkill7);
}

void Boss2Control::Init(float Pos, int l) {
  EnemyBase::Init(Pos, l);
  Bl = nullptr;
  isMoveSkill = false;
  for (engine::Deck* deck : {&skills_, &calmMoves_, &afterLeap_, &afterSeries_}) deck->reset();
  enterOnFoot(arenaMargin);
}

void Boss2Control::DoUpdate() {
  if (enemyState == EnemyState::run) advance(speed);
  if (enemyState != EnemyState::attack || !isMoveSkill) return;
  // The paces come from lengths and times: a charge crosses the whole arena in 0.67 s, and a leap
  // of 6 goes at 12 a second.
  if (currentAttack == charge) slideTo(PosTarget, arenaWidth() / chargeSeconds);
  if (currentAttack == leap) slideTo(PosTarget, distanceMoveSkill / leapSeconds);
}

void Boss2Control::onDeath() {
  cancelInvoke();
  // The beam stays until `Des` is called, so a death in the middle of it has to end it.
  StopBullet2();
  animator->play("Die");
}

// Choosing

void Boss2Control::CallAttack() {
  // `isAttack` stays set on this way out; `OutRun` calls again once he has come close enough.
  if (nextIsBlow() && !heroInReach()) return OnRun();
  isAttack = false;
  playSkill(currentAttack);
}

void Boss2Control::OutRun() {
  faceHero();
  if (nextIsBlow() && heroInReach()) CallAttack();
}

void Boss2Control::OutAttack() {
  currentAttack = skills_.deal(random(), 1, limitSkill);
  // With `limitSkill` at 6 the first deck deals 1 to 5. From half health on, 3, 4 and 5 all mean
  // the leap; before that they lead to a second deal from 1 to 3, so a leap comes about once in
  // five.
  if (!nextIsBlow()) currentAttack = enraged() ? leap : calmMoves_.deal(random(), 1, leap + 1);
  faceHero();
  if (!nextIsBlow()) return CallAttack();
  heroAhead() && heroInReach() ? OnIdle() : OnRun();
}

void Boss2Control::OutSkill7() {
  currentAttack = afterSeries_.deal(random(), 1, leap);
  OnIdle();
}

// The leap and the charge

void Boss2Control::OnSkill3() {
  PosTarget = LimitPosition[facesLeft() ? 1 : 0];
  distanceMoveSkill = std::abs(x() - PosTarget);
}

void Boss2Control::AddForeSkill3() {
  rbody->velocity = {0, leapSpeed};
  isMoveSkill = true;
}

void Boss2Control::OutSkill3() {
  currentAttack = enraged() ? afterLeap_.deal(random(), beam, charge + 1) : charge;
  aimAtOtherEnd();
  CallAttack();
}

void Boss2Control::OutSkill5() {
  if (!enraged()) return OutSkill7();
  // The count goes up as a charge ends: at 1 and 2 he turns for another run, at 3 the series is
  // over.
  if (++CountAttack3 >= chargesInSeries) {
    CountAttack3 = 0;
    return OutSkill7();
  }
  face(!facesLeft());
  aimAtOtherEnd();
  CallAttack();
}

// `PosTarget` is copied straight from `LimitPosition`, here and in `OnSkill3`, so comparing the
// floats for equality holds.
void Boss2Control::aimAtOtherEnd() { PosTarget = LimitPosition[PosTarget == LimitPosition[0] ? 1 : 0]; }

// The beam and the rocks

void Boss2Control::CallBullet2() {
  Bl = world().pool("enemy").spawn("BulletBoss2", PosAttack->position()).get<BulletBoss2Control>();
  Bl->Init(*this);
}

void Boss2Control::StopBullet2() {
  if (Bl) Bl->Des();
  Bl = nullptr;
}

void Boss2Control::CreateRock() {
  auto& rock = world().pool("enemy").spawn("Rock").get<EnemyBase>();
  rock.Init({roll(LimitPosition), 0, 0}, engine::Vec3{0}, rockLevelFactor * level);
}

}  // namespace enemies
