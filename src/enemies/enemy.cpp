/*
 * Runs what the kinds of enemy share from entering to being hurt. Both `Init` overloads place the
 * enemy, let `appear` reset its state, layer and pending calls, take its stats and fill `hp`. The
 * white fade is more than a look: when `ChangeColor` ends in the `spawn` state, it moves the enemy
 * on to `run`. `onUpdate` hands each frame to the kind's `DoUpdate`, while spawning too, until the
 * state is `die`. A hit goes through `pastShield` and `takeDamage`, which only lower `hp`; calling
 * `die` is left to the kind.
 */
#include "enemies/enemy.hpp"

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/waves/map_info.hpp"
#include "core/numbers.hpp"
#include "core/sound_service.hpp"
#include "core/tuning.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace enemies {

using battle::GameManager;
using battle::WaveInfo;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(EnemyBase);
REGISTER_COMPONENT(DamageEnemyControl);

namespace {

constexpr std::string_view fadeRoutine = "ChangeColor";
// From white to a rest value of 0 a channel takes 17 steps: 16 of them cover 0.96, and the last
// one the remainder. Such a fade, and with it the `spawn` state, lasts about 0.34 seconds or more.
constexpr float fadeStep = 0.06f, fadeInterval = 0.02f;

/// The art faces left; a half turn mirrors it.
Vec3 facing(bool right) { return {0, right ? 180 : 0, 0}; }

Color fadedTowards(Color from, Color to, float alpha) {
  return {engine::moveTowards(from.r, to.r, fadeStep), engine::moveTowards(from.g, to.g, fadeStep),
          engine::moveTowards(from.b, to.b, fadeStep), alpha};
}

}  // namespace

void EnemyBase::describe(engine::Type<EnemyBase>& type) {
  type.field("animator", &EnemyBase::animator)
      .field("isBoss", &EnemyBase::isBoss)
      .field("PosHp", &EnemyBase::PosHp)
      .field("ObjHiden", &EnemyBase::ObjHiden)
      .field("OriHp", &EnemyBase::OriHp)
      .field("shield", &EnemyBase::shield)
      .field("damage", &EnemyBase::damage)
      .field("idE", &EnemyBase::idE)
      .field("_FillPhaseColor", &EnemyBase::_FillPhaseColor)
      .field("_tintColor", &EnemyBase::_tintColor)
      .field("flashFalloff", &EnemyBase::flashFalloff_)
      .field("rbody", &EnemyBase::rbody)
      .field("expValue", &EnemyBase::expValue)
      .field("baseEnemy", &EnemyBase::baseEnemy)
      .field("ScaleInit", &EnemyBase::ScaleInit)
      .method("ChangeIsAttack", &EnemyBase::ChangeIsAttack)
      .method("Des", &EnemyBase::Des);
}

void DamageEnemyControl::describe(engine::Type<DamageEnemyControl>& type) {
  type.field("EBase", &DamageEnemyControl::EBase);
}

void EnemyBase::onCreate() {
  const std::vector<engine::Rig*> rigs = object().findAll<engine::Rig>();
  // With no rig `_mat` stays empty, and `applyColors` then does nothing.
  if (!rigs.empty()) _mat = rigs.front();
}

// Entering -------------------------------------------------------------------------------------------------

void EnemyBase::Init(float Pos, int l) {
  object().setLocalScale(ScaleInit);
  object().setPosition({Pos, groundLine, 0});
  level = l;
  isE = true;
  isAttack = false;
  appear();
  // Needs the position set above, because the side to face comes from the distance to the hero.
  faceHero();
  // Without a `baseEnemy` the health, damage and experience already in the fields stay in force.
  if (baseEnemy) takeStats(waveStats(*baseEnemy, l, WaveInfo::Instace->modeMap, WaveInfo::Instace->indexMap));
  // Must follow `takeStats`, which replaces `OriHp`; otherwise a reused enemy would start with the
  // full health of its last life.
  hp = OriHp;
}

void EnemyBase::Init(Vec3 Pos, Vec3 Force, int l) {
  object().setPosition(Pos);
  level = l;
  isE = false;
  appear();
  if (rbody) rbody->velocity = Force;
  // A minion looks the way it is thrown; `ChangeColor` turns it to the hero once it starts to run.
  object().setRotation(facing(Force.x >= 0));
  if (baseEnemy) takeStats(summonedStats(*baseEnemy, l, WaveInfo::Instace->modeMap));
  hp = OriHp;
}

void EnemyBase::takeStats(const EnemyStats& stats) {
  OriHp = stats.health;
  damage = stats.damage;
  expValue = stats.experience;
}

void EnemyBase::appear() {
  // The state has to be `spawn` before the fade ends, or `ChangeColor` would not set the enemy
  // running.
  enter(EnemyState::spawn, "Spawn");
  // A call left from an earlier life, such as `ChangeIsAttack`, would otherwise go off in this
  // one.
  cancelInvoke();
  object().setLayer("enemy");
  if (ObjHiden) ObjHiden->setActive(false);
  flash();
}

void EnemyBase::enter(EnemyState state, std::string_view clip) {
  enemyState = state;
  animator->play(clip);
}

// The call is made by name, so the string must match the one registered in `describe`.
void EnemyBase::waitForAttack(Vec2 seconds) { invoke("ChangeIsAttack", roll(seconds)); }

void EnemyBase::throwMinion(std::string_view name, Vec3 from) const {
  const Vec3 force{random().range(-6, 6), random().range(5, 10), 0};
  world().pool("enemy").spawn(name).get<EnemyBase>().Init(from, force, level);
}

// The flash ------------------------------------------------------------------------------------------------

void EnemyBase::flash() {
  FillPhaseColor = tintColor = Color::white();
  applyColors();
  // Two fades at once would both step the same colours, and the flash would pass too quickly.
  stopRoutine(fadeRoutine);
  startRoutine(fadeRoutine, ChangeColor());
}

engine::Routine EnemyBase::ChangeColor() {
  do {
    FillPhaseColor = fadedTowards(FillPhaseColor, _FillPhaseColor, 0);
    tintColor = fadedTowards(tintColor, _tintColor, 1);
    applyColors();
    co_await engine::seconds(fadeInterval);
  } while (FillPhaseColor.r != _FillPhaseColor.r);

  // The loop watches red alone, so the other channels and the tint may still be short of their
  // rest values here.
  FillPhaseColor = _FillPhaseColor;
  tintColor = _tintColor;
  applyColors();
  // Later flashes end here too and must leave the state alone. An enemy killed while spawning is
  // in `die` by now, so it does not get up and run.
  if (enemyState == EnemyState::spawn) {
    enter(EnemyState::run, "Run");
    faceHero();
  }
}

void EnemyBase::applyColors() {
  if (!_mat) return;
  // The fade outlasts the gap between two blows of a combo. Drawn as it is, it would keep the enemy washed
  // out.
  const auto shown = [this](float part) { return std::pow(part, flashFalloff_); };
  // With a falloff of 2, a channel at 0.5 is drawn at 0.25, while 1 stays 1 and 0 stays 0. The
  // stored colour keeps its even steps, so the length of the fade does not change.
  _mat->dark = {shown(FillPhaseColor.r), shown(FillPhaseColor.g), shown(FillPhaseColor.b)};
  _mat->light = tintColor;
}

// Every frame ----------------------------------------------------------------------------------------------

void EnemyBase::onUpdate() {
  if (ObjHiden) placeMarker();
  if (!dead()) DoUpdate();
}

void EnemyBase::placeMarker() {
  if (_mat->isVisible()) return ObjHiden->setActive(false);
  if (dead()) return;
  const float x = object().position().x, cameraX = world().camera->object().position().x;
  ObjHiden->setActive(true);
  ObjHiden->setPosition({markerPlace(x, cameraX, -GameManager::Instance->ScreenWidth), 0});
  ObjHiden->setRotation(facing(x >= cameraX));
}

float EnemyBase::fromHero() const {
  return object().position().x - battle::PlayerControl::Instance->object().position().x;
}

bool EnemyBase::untouchable() const {
  // The layer is checked as well as the state, since a living enemy may be put on the dying layer
  // for a while.
  return dead() || object().layer == world().content().layers().index(dyingLayer);
}

// Unturned, the art looks left and `right().x` is positive. An enemy at x = 3 with the hero at 1
// then gets 2, so he is in front; turned round, it gets -2. At the very same x he counts as not in
// front.
bool EnemyBase::heroInFront() const { return (object().right().x >= 0 ? fromHero() : -fromHero()) > 0; }

void EnemyBase::faceHero() {
  // At the same x there is no side to choose, so it keeps the way it faces.
  if (const float dx = fromHero(); dx != 0) object().setRotation(facing(dx < 0));
}

// The minus sign is there because the art looks left, against its own right axis.
void EnemyBase::advance(float speed) { object().move({-object().right().x * speed * time().delta, 0, 0}); }

// Being hit ------------------------------------------------------------------------------------------------

void EnemyBase::hit(float value, Vec3 /*PosAttack*/, bool isCreat) {
  if (dead()) return;
  takeDamage(pastShield(value), isCreat);
  // A flash restarts the fade, and the fade ends the `spawn` state, so flashing here would let
  // steady blows hold an enemy in `spawn`.
  if (enemyState != EnemyState::spawn) flash();
}

void EnemyBase::hit(float value, bool /*isFall*/, bool isCreat) {
  if (dead()) return;
  takeDamage(pastShield(value), isCreat);
  // A deadly blow needs no flash of its own, as `die` starts one through `collapse`.
  if (enemyState != EnemyState::spawn && hp > 0) flash();
}

float EnemyBase::pastShield(float value) const {
  // A shield of 20 turns a hit of 50 into 40, give or take 20. A weak hit can come out negative:
  // 10 becomes 8, give or take 20.
  return roll({-shield, shield}) + (100 - shield) * value / 100;
}

void EnemyBase::takeDamage(float amount, bool isCreat) {
  const auto whole = static_cast<float>(core::truncate64(amount));
  // Guards against negative amounts too, which would otherwise heal. `hp` may drop below 0, so
  // kinds should test for `hp <= 0`.
  if (whole >= 1) hp -= whole;
  core::AudioControl::Instance->OpenEnemyHit();
  GameManager::Instance->CreateTextHp(*PosHp, whole, isCreat, false);
}

// Effects --------------------------------------------------------------------------------------------------

engine::Object& EnemyBase::showEffect(std::string_view name, Vec3 position) const {
  // The z of `position` is dropped, so the effect is drawn at its own depth wherever the enemy
  // stands.
  return world().pool("effect").spawn(name, {position.x, position.y, effectDepth});
}

void EnemyBase::showSpawnEffect() const {
  showEffect("EffInit", object().position()).setLocalScale(ScaleInit);
}

void EnemyBase::showSpark(const HitSpark& spark) const {
  // Looks draw from their own generator, apart from the `random()` that rolls damage.
  engine::Random& looks = world().cosmeticRandom();
  const Vec3 offset{looks.range(spark.x[0], spark.x[1]), looks.range(spark.y[0], spark.y[1]), 0};
  showEffect("EffHit", object().position() + offset)
      .setRotation(spark.anyAngle ? Vec3{0, 0, looks.range(0, 360)} : facing(fromHero() < 0));
}

}  // namespace enemies
