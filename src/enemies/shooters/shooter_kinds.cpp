/*
 * Decides when five kinds of walker run, wait and attack, and loads their shots. The Call methods
 * enter a state or fire, the Out methods choose what follows a pass of a clip, and the beetle and
 * the mantis also steer themselves in DoUpdate. Firing takes a shot from the pool, lists it and
 * then launches it. The hexer keeps its waves in a second list, so that a knock-down can break
 * them and leave its bolts flying.
 */
#include "enemies/shooters/shooter_kinds.hpp"

#include "battle/battle_camera.hpp"
#include "battle/battle_manager.hpp"
#include "enemies/projectiles/hazard.hpp"
#include "enemies/projectiles/shot_kinds.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"

namespace enemies {

using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(E2Control);
REGISTER_COMPONENT(E3Control);
REGISTER_COMPONENT(E7Control);
REGISTER_COMPONENT(E8Control);
REGISTER_COMPONENT(E9Control);

namespace {

/// From this far the mantis comes closer rather than throw.
constexpr float glaiveRange = 10;

// ScreenWidth has to be negative for this to be a usable width: -9 gives 9.
float halfView() { return -battle::GameManager::Instance->ScreenWidth; }

// The tolerance grows with the larger value: around 8 it is 0.000008.
bool nearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

}  // namespace

// The thorn spitter

void E3Control::describe(engine::Type<E3Control>& type) {
  type.extends<Walker>()
      .field("nameAni", &E3Control::nameAni)
      .field("PosAttack", &E3Control::PosAttack)
      .method("CallBullet", &E3Control::CallBullet)
      .method("CallBullet1", &E3Control::CallBullet1);
}

void E3Control::CallBullet() { spit(0); }

void E3Control::CallBullet1() {
  constexpr float spread = 7;
  for (const float degrees : {0.f, spread, -spread}) spit(degrees);
}

void E3Control::spit(float degrees) {
  if (dead()) return;
  auto& thorn = load<BulletE3Control>("BulletE3", ListBl);
  // The angle is added to the muzzle's own, so the fan tilts with it: a muzzle at 10 degrees gives
  // 10, 17 and 3.
  thorn.Init(*PosAttack, PosAttack->rotation() + Vec3{0, 0, degrees}, *this, damage, isBoss);
  matchScale(thorn);
}

// The mortar beetle

void E2Control::describe(engine::Type<E2Control>& type) {
  type.extends<Walker>()
      .field("PosAttack", &E2Control::PosAttack)
      .method("CallBullet", &E2Control::CallBullet);
}

void E2Control::DoUpdate() {
  if (enemyState != EnemyState::run) return;
  advance(speed);
  const battle::CameraControl& camera = *battle::CameraControl::Instance;
  const float x = object().position().x;
  const bool facesLeft = object().right().x > 0;
  // Turns when it is past a limit and still heading outwards. Without the facing test it would
  // turn to and fro in each frame spent outside. With minX at -10 and a half view of 9, the left
  // limit is -19.
  if (facesLeft ? x <= camera.minX - halfView() : x >= camera.MaxX + halfView()) turnAbout();
}

void E2Control::turnAbout() { object().setRight({-object().right().x, 0, 0}); }

void E2Control::OutRun() {
  if (enemyState != EnemyState::run) return;
  if (random().range(0, 3) == 0) turnAbout();
  // This roll is separate from the one for turning, so one pass can do both.
  if (random().range(0, 4) == 0) CallAttack();
}

void E2Control::CallRun() {
  if (!dead()) enter(EnemyState::run, "Run");
}

void E2Control::CallBullet() {
  if (dead()) return;
  // The gap to the hero becomes the sideways speed, so the bomb would cover it in one second. A
  // hero who moves after the throw is not followed.
  load<BulletE2>("BulletE2", ListBl).Init(*PosAttack, *this, damage, -fromHero());
  showEffect("EffFireE2", PosAttack->position());
}

// The siege tortoise

void E7Control::describe(engine::Type<E7Control>& type) {
  type.extends<Walker>()
      .field("PosAttack", &E7Control::PosAttack)
      .field("Shield", &E7Control::Shield)
      .field("shieldFire", &E7Control::shieldFire)
      .method("CallBullet", &E7Control::CallBullet);
}

void E7Control::Init(float Pos, int l) {
  Shooter::Init(Pos, l);
  shieldFire->setActive(gradeByDifficulty(*Shield));
}

void E7Control::CallBullet() {
  if (dead()) return;
  // Rocks of the volley before are dropped from the list, so they fly on even if their thrower
  // dies.
  bl.forget();
  for (const auto& muzzle : PosAttack) load<BulletR7Control>("BulletE7", bl).Init(*muzzle, *this);
}

// The antler hexer

void E8Control::describe(engine::Type<E8Control>& type) {
  type.extends<Walker>()
      .field("PosAttack", &E8Control::PosAttack)
      .method("CallBullet1", &E8Control::CallBullet1)
      .method("CallBullet12", &E8Control::CallBullet12);
}

void E8Control::Init(float Pos, int l) {
  Shooter::Init(Pos, l);
  ListBl2.forget();
}

void E8Control::OutAttack() {
  if (dead()) return;
  // The new reach is drawn first because the next line tests it. With the hero in reach the hexer
  // waits; otherwise it waits two times in three and runs once.
  drawReach();
  heroInReach() || random().range(0, 3) != 0 ? Idle() : CallRun();
}

void E8Control::CallBullet1() {
  if (dead()) return;
  auto& bolt = load<BulletE8Control>("bullet1E8", ListBl);
  bolt.Init(*PosAttack[0], *this, damage);
  matchScale(bolt);
}

void E8Control::CallBullet12() {
  if (dead()) return;
  auto& wave = load<Bullet2E8Control>("bullet2E8", ListBl2);
  wave.Init(*PosAttack[1], *this);
  matchScale(wave);
}

void E8Control::onDeath() {
  Shooter::onDeath();
  ListBl2.removeAll();
}

// The glaive mantis

void E9Control::describe(engine::Type<E9Control>& type) {
  type.extends<Walker>()
      .field("minDistanceAttack", &E9Control::minDistanceAttack)
      .field("PosAttack", &E9Control::PosAttack)
      .field("figure", &E9Control::figure_)
      .field("edgeRoom", &E9Control::edgeRoom_)
      .method("CallBullet", &E9Control::CallBullet)
      .method("CallAttack", &E9Control::CallAttack)
      .method("DisableBullet", &E9Control::DisableBullet);
}

Vec2 E9Control::viewEdges() const {
  const float centre = world().camera->object().position().x;
  return {centre - halfView(), centre + halfView()};
}

void E9Control::DoUpdate() {
  if (enemyState == EnemyState::run) {
    faceHero();
    advance(-speed);
  }
  const Vec2 edges = viewEdges();
  Vec3 position = object().position();
  // The body may stand right on the edge, which OutRun looks for; showWhole pulls just the figure
  // inwards.
  position.x = std::clamp(position.x, edges[0], edges[1]);
  object().setPosition(position);
  showWhole(edges);
}

void E9Control::showWhole(Vec2 edges) {
  Vec3 shown = object().position();
  // std::clamp needs a low bound that is not above the high one, which a wide edgeRoom_ could
  // break; min and max stay defined. With edges at -9 and 9 and a room of 1, a body at 9 is shown
  // at 8, and the collider's offset follows the figure.
  shown.x = std::min(std::max(shown.x, edges[0] + edgeRoom_), edges[1] - edgeRoom_);
  figure_->setPosition(shown);
  object().get<engine::Collider>().offset.x = figure_->localPosition().x;
}

void E9Control::CallRun() {
  if (dead()) return;
  // Between the two limits the speed keeps its sign. With a minimum of 4, a hero at 3 makes it
  // back away, one at 12 makes it come closer, and one at 6 changes nothing.
  if (heroTooNear()) {
    speed = std::abs(speed);
  } else if (distanceToHero() >= glaiveRange) {
    speed = -std::abs(speed);
  }
  enter(EnemyState::run, "Run");
  faceHero();
}

void E9Control::CallAttack() {
  if (dead()) return;
  cancelInvoke();
  if (heroTooNear() || distanceToHero() >= glaiveRange) return CallRun();
  if (enemyState != EnemyState::attack) beginAttack("Skill1");
}

void E9Control::OutRun() {
  const Vec2 edges = viewEdges();
  const float x = object().position().x;
  // With the hero too near, CallAttack leads back to CallRun and the mantis keeps backing off. A
  // run therefore turns into an attack at an edge of the view or the end of the field, while the
  // hero is between the two limits.
  if (heroTooNear() || atEndOfField() || nearlyEqual(x, edges[0]) || nearlyEqual(x, edges[1])) CallAttack();
}

void E9Control::OutAttack() {
  if (dead()) return;
  faceHero();
  recover();
}

void E9Control::OutIdle() { heroTooNear() ? CallRun() : Walker::OutIdle(); }

void E9Control::CallBullet() {
  if (!dead()) load<BulletE9Control>("BulletE9", ListBl).Init(*PosAttack, *this);
}

void E9Control::onDeath() {
  Walker::onDeath();  // NOLINT(bugprone-parent-virtual-call): it takes its shots away itself.
  DisableBullet();
}

}  // namespace enemies
