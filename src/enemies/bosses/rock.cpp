/*
 * Hangs a rock above the arena, drops it after a delay, and ends it on the hero or the ground.
 * Being kinematic is what holds it up: `hangOver` sets that, and `Startroi` clears it. Enabled
 * without an `Init`, it falls at once.
 */
#include "enemies/bosses/rock.hpp"

#include "battle/battle_camera.hpp"
#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "engine/physics/collider.hpp"

namespace enemies {

using battle::CameraControl;

REGISTER_COMPONENT(RockControl);

namespace {

constexpr std::string_view rockLayer = "attackPlDash";
constexpr float hangHeight = 5.4f, hangSeconds = 1.5f;
constexpr float rumbleSeconds = 1, impactSeconds = 0.3f;

}  // namespace

void RockControl::describe(engine::Type<RockControl>& type) {
  type.extends<EnemyBase>().method("Startroi", &RockControl::Startroi);
}

// `GameManager::CreateRock` drops one straight from the pool, without an `Init`.
void RockControl::DoEnable() {
  enemyState = EnemyState::fall;
  isE = false;
  object().setLayer(rockLayer);
  Startroi();
}

void RockControl::Init(float Pos, int l) {
  EnemyBase::Init(Pos, l);
  hangOver(Pos);
}

void RockControl::Init(engine::Vec3 Pos, engine::Vec3 Force, int l) {
  EnemyBase::Init(Pos, Force, l);
  hangOver(Pos.x);
}

void RockControl::hangOver(float x) {
  // The velocity is cleared first, so that the later fall starts from rest.
  rbody->velocity = {0, 0};
  rbody->isKinematic = true;
  object().setLayer(rockLayer);
  object().setPosition({x, hangHeight, object().position().z});
  showEffect("EffRockInit", {x, -battle::GameManager::Instance->ScreenHeight, 0});
  invoke("Startroi", hangSeconds);
  // The rumble ends half a second before the fall.
  CameraControl::Instance->Shake(rumbleSeconds);
}

void RockControl::Startroi() { rbody->isKinematic = false; }

// Contacts with other tags are ignored, so an enemy in the way neither ends the rock nor is hurt
// here.
void RockControl::onTriggerEnter(const engine::Contact& contact) {
  if (dead()) return;
  if (contact.other.tag == "Player") contact.other.get<battle::PlayerControl>().hit(damage, true);
  if (contact.other.tag == "Player" || contact.other.tag == "ground") die();
}

void RockControl::die() {
  // Without this, a second call would shake the camera again.
  if (dead()) return;
  EnemyBase::die();
  CameraControl::Instance->Shake(impactSeconds);
}

void RockControl::onDeath() {
  showEffect("EffRock", object().position());
  Des();
}

}  // namespace enemies
