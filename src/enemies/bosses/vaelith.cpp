/*
 * Runs Vaelith's fight from the air: she waits, changes her place if the skill needs it, and plays
 * a swoop, a fan, a dive or a rain. Clip events start her movements by setting a flag, and
 * `DoUpdate` carries out the flagged one while she is in the attack state. A swoop ends in
 * `moveback`, which picks the next skill and climbs to `flyingHeight`, where `OutRun` lets her
 * wait again. A dive that catches the hero carries him up, and he has to be released whether she
 * finishes or dies.
 */
#include "enemies/bosses/vaelith.hpp"

#include "battle/hero/hero.hpp"
#include "enemies/bosses/boss_shots.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"

namespace enemies {

using battle::PlayerControl;
using engine::Vec3;

REGISTER_COMPONENT(Boss3Control);

namespace {

constexpr float arenaMargin = 3;
// Skills 4 and 5 are the clips a dive leads into, so `RandomIndexSkill` picks neither.
constexpr int swoopSkill = 1, fanSkill = 2, diveSkill = 3, rainSkill = 6;
/// A swoop at a hero who is nearer than this starts without aiming.
constexpr float pointBlank = 3;
constexpr float swoopHaste = 0.8f;
constexpr float flattestAim = 210, steepestAim = 240, fanSpread = 25;
constexpr float crashHeight = -1.8f, carrySeconds = 2;
constexpr std::string_view rainRoutine = "CallBullet2";
constexpr float hidingHeight = 1000, rainInterval = 0.5f;
constexpr int rainShots = 15;

Vec3 heroPlace() { return {engine::Vec2{PlayerControl::Instance->object().position()}, 0}; }

/// The box that catches the hero in the dive. Clips switch it off, so he hangs from its parent.
class Skill3BossControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<Skill3BossControl>& type) {
    type.field("boss", &Skill3BossControl::boss);
  }

 private:
  void onTriggerEnter(const engine::Contact& contact) override {
    if (contact.other.tag == "Player") boss->AttackPlayerSkill3(*object().parent());
  }

  engine::Ref<Boss3Control> boss;
};
REGISTER_COMPONENT(Skill3BossControl);

/// Holds her body lower the higher she flies, so that her head stays in view and her feet out of the ground.
class FlightSag final : public core::Behaviour {
 public:
  static void describe(engine::Type<FlightSag>& type) { type.field("depth", &FlightSag::depth_); }

 private:
  void onLateUpdate() override {
    const float height = object().parent()->position().y - EnemyBase::groundLine;
    // Halfway between the ground line and her flying height the share is 0.5. The clamp keeps it
    // at 1 while she hides at 1000.
    const float share = std::clamp(height / (Boss3Control::flyingHeight - EnemyBase::groundLine), 0.f, 1.f);
    object().setLocalPosition({0, -depth_ * share, 0});
  }

  float depth_ = 0;  ///< At her flying height.
};
REGISTER_COMPONENT(FlightSag);

}  // namespace

void Boss3Control::describe(engine::Type<Boss3Control>& type) {
  type.extends<Boss>()
      .field("speedSkill2", &Boss3Control::speedSkill2)
      .field("posAttack", &Boss3Control::posAttack)
      .field("col", &Boss3Control::col)
      .method("OutRun", &Boss3Control::OutRun)
      .method("OutIdle", &Boss3Control::OutIdle)
      .method("OutAttack", &Boss3Control::OutAttack)
      .method("OutSkill5", &Boss3Control::OutSkill5)
      .method("moveback", &Boss3Control::moveback)
      .method("CallMoveSkill1", &Boss3Control::CallMoveSkill1)
      .method("CallMoveSkill3", &Boss3Control::CallMoveSkill3)
      .method("takeAim", &Boss3Control::takeAim)
      .method("CallBullet", &Boss3Control::CallBullet)
      .method("CallEndSkill6", &Boss3Control::CallEndSkill6)
      .method("releasePlayer", &Boss3Control::releasePlayer);
}

void Boss3Control::Init(float Pos, int l) {
  EnemyBase::Init(Pos, l);
  indexSkill = fanSkill;
  target = world().camera->object().position().x;
  ListBl.forget();
  firtSkill = nocheck = moveSkill1 = moveSkill3 = moveskill5 = false;
  skills_.reset();
  // `onDeath` turns this and the gravity round to let her body fall, so a boss used again needs
  // both set back.
  col->isTrigger = true;
  rbody->useGravity = false;
  makeEntrance(arenaMargin, flyingHeight);
}

void Boss3Control::DoUpdate() {
  if (enemyState == EnemyState::moveback) {
    climb(speed);
  } else if (enemyState == EnemyState::run) {
    faceTarget();
    slideTo(target, speed);
  } else if (enemyState == EnemyState::attack) {
    if (moveSkill1) return swoop();
    if (moveSkill3) return dive();
    if (moveskill5) return carry();
  }
}

// Taking position

void Boss3Control::faceTarget() {
  if (x() != target) face(x() > target);
}

bool Boss3Control::climb(float pace) {
  Vec3 place = object().position();
  place.y = engine::moveTowards(place.y, flyingHeight, pace * time().delta);
  object().setPosition(place);
  // `moveTowards` lands exactly on its goal, so the equality is met; `carry` and `OutRun` rely on
  // that.
  return place.y == flyingHeight;
}

void Boss3Control::OnRun() {
  faceTarget();
  enter(EnemyState::run, "Run");
}

void Boss3Control::moveback() {
  RandomIndexSkill();
  moveSkill1 = moveSkill3 = false;
  enter(EnemyState::moveback, "Run");
}

void Boss3Control::OutRun() {
  if (enemyState == EnemyState::moveback && object().position().y == flyingHeight) return Idle();
  if (enemyState == EnemyState::run && x() == target) CallAttack();
}

// Choosing

void Boss3Control::RandomIndexSkill() {
  // The exchange runs only when she is enraged, so the rain is forced once, as her first choice
  // after half health.
  if (enraged() && !std::exchange(firtSkill, true)) {
    indexSkill = rainSkill;
    return;
  }
  // Before half health this deals 1 to 3; from then on 1 to 4, where 4 stands for the rain.
  const int rolled = skills_.deal(random(), 1, enraged() ? 5 : 4);
  indexSkill = rolled > diveSkill ? rainSkill : rolled;
}

void Boss3Control::OutIdle() {
  if (isAttack) CallAttack();
}

void Boss3Control::OutAttack() {
  RandomIndexSkill();
  Idle();
}

void Boss3Control::CallAttack() {
  const bool needsRange = indexSkill == fanSkill || indexSkill == diveSkill;
  // In an arena from -10 to 10, with her at -8 and the hero at 4, the gap of 12 is over half the
  // width, so she flies to 10 first. `nocheck` lets the attack go ahead on arrival even if he has
  // run off again; otherwise she could follow him from end to end without striking.
  if (needsRange && !nocheck && distanceToHero() > arenaWidth() / 2) {
    target = LimitPosition[heroPlace().x > LimitPosition[0] + arenaWidth() / 2 ? 1 : 0];
    nocheck = true;
    return OnRun();
  }
  if (needsRange || (indexSkill == swoopSkill && distanceToHero() < pointBlank)) {
    nocheck = false;
    if (indexSkill == diveSkill) faceHero();
  } else if (indexSkill != rainSkill) {
    takeAim();
  }
  isAttack = false;
  playSkill(indexSkill);
}

// The swoop

void Boss3Control::CallMoveSkill1() {
  moveSkill1 = true;
  TargetSkill1 = heroPlace();
  // The distance itself becomes the speed, so a swoop takes less than a second from anywhere: 8
  // away gives 8.8 a second, about 0.91 s.
  speedSkill1 = engine::length(TargetSkill1 - object().position()) + swoopHaste;
}

void Boss3Control::swoop() {
  const Vec3 way = TargetSkill1 - object().position();
  const float distance = engine::length(way), step = speedSkill1 * time().delta;
  // A step that would reach or pass the target lands on it below. At distance zero this test fails
  // too, so nothing is divided by zero.
  if (step < distance) return object().move(way * (step / distance));
  object().setPosition(TargetSkill1);
  moveback();
}

// The fan

void Boss3Control::takeAim() {
  faceHero();
  const Vec3 way = heroPlace() - posAttack->position();
  const float backwards = facesLeft() ? way.x : -way.x;
  // The angle is local and turns with her, so both facings give the same one. A hero 3 ahead and 3
  // below gives 180 + 45 = 225; one straight below gives 270, held to 240, and a level one 180,
  // raised to 210.
  const float angle = 180 + engine::degrees(std::atan2(-way.y, -backwards));
  posAttack->setLocalRotation({0, 0, std::clamp(angle, flattestAim, steepestAim)});
}

void Boss3Control::CallBullet() {
  // An aim of 225 sends shots at 225, 250 and 200.
  for (const float turn : {0.f, fanSpread, -fanSpread}) {
    auto& shot = world().pool("enemy").spawn("BulletBoss3").get<BulletBoss3Control>();
    shot.Init(*posAttack, *this, posAttack->rotation() + Vec3{0, 0, turn});
    ListBl.add(shot);
  }
}

// The dive

void Boss3Control::CallMoveSkill3() {
  moveSkill3 = true;
  directionSkill3 = heroPlace() - object().position();
}

void Boss3Control::dive() {
  constexpr float noDirection = 0.00001f;
  const float length = engine::length(directionSkill3);
  // Dividing by the length gives the same speed from any distance. Near zero there is no direction
  // to take, and she stays put.
  if (length > noDirection) object().move(directionSkill3 * (speedSkill2 * time().delta / length));
  // A level or rising dive meets no ground. It ends with its clip, or where the hero could not follow.
  if (x() < LimitPosition[0] - arenaMargin || x() > LimitPosition[1] + arenaMargin) moveback();
}

void Boss3Control::onTriggerEnter(const engine::Contact& contact) {
  if (!moveSkill3 || contact.other.tag != "ground") return;
  moveSkill3 = false;
  object().setPosition({x(), crashHeight, 0});
  enter(EnemyState::idle, "Skill4");
}

void Boss3Control::AttackPlayerSkill3(engine::Object& trs) {
  if (dead()) return;
  PlayerControl::Instance->OnHitBoss3(trs);
  moveSkill3 = false;
  moveskill5 = true;
  // `carry` divides this by 2 s: with 6 left to climb, she rises 3 a second.
  speedSkill5 = std::abs(object().position().y - flyingHeight);
  // `DoUpdate` reaches `carry` only in the attack state.
  enter(EnemyState::attack, "Skill5");
}

void Boss3Control::carry() {
  if (!climb(speedSkill5 / carrySeconds)) return;
  RandomIndexSkill();
  moveskill5 = false;
  Idle();
  releasePlayer();
}

void Boss3Control::releasePlayer() { PlayerControl::Instance->OutHitBoss3(); }

// The rain

void Boss3Control::CallEndSkill6() {
  object().setPosition({x(), hidingHeight, 0});
  startRoutine(rainRoutine, CallBullet2());
}

engine::Routine Boss3Control::CallBullet2() {
  // 15 shots, each after half a second, keep her away for 7.5 s.
  for (int i = 0; i < rainShots; ++i) {
    co_await engine::seconds(rainInterval);
    auto& shot = world().pool("enemy").spawn("bullet2Boss3").get<Bullet2Boss3Control>();
    shot.Init(static_cast<float>(random().range(0, 360)), damage);
  }
  object().setPosition({x(), groundLine, 0});
  appear();
  isE = true;
  faceHero();
  isAttack = false;
  indexSkill = fanSkill;
  col->isTrigger = true;
}

// Being hit

void Boss3Control::hit(float value, Vec3 PosAttack, bool isCreat) {
  // The bonus is in the value before the base class sees it, whereas `WalkingBoss` applies it
  // after the shield.
  EnemyBase::hit(value * bossBonus(), PosAttack, isCreat);
  afterHit();
}

void Boss3Control::hit(float value, bool isFall, bool isCreat) {
  EnemyBase::hit(value * bossBonus(), isFall, isCreat);
  afterHit();
}

void Boss3Control::afterHit() {
  if (dead()) return;
  showHealth();
  if (hp <= 0) die();
}

void Boss3Control::onDeath() {
  // This has to come before the flags are cleared, since `moveskill5` is what tells that she is
  // carrying him.
  if (moveskill5) releasePlayer();
  moveSkill1 = moveSkill3 = moveskill5 = false;
  // Left running, the rain would end by moving her to the ground line and calling `appear` after
  // her death.
  stopRoutine(rainRoutine);
  cancelInvoke();
  animator->play("Die");
  col->isTrigger = false;
  rbody->useGravity = true;
}

}  // namespace enemies
