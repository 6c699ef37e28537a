/*
 * Ends an enemy's life and pays for it. `die` and `DieCall` both begin with `collapse`, whose
 * `die` state turns away a second call of either, and both finish with the kind's `onDeath`.
 * Between the two, `die` reports the kill by game type, while `DieCall` goes straight to the
 * rewards. `Des` is the separate last step that returns the object to the pool.
 */
#include "battle/battle_manager.hpp"
#include "battle/pickups/coin.hpp"
#include "battle/pickups/gear_drop.hpp"
#include "battle/pickups/soul.hpp"
#include "battle/waves/endless_feed.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/game_state.hpp"
#include "core/numbers.hpp"
#include "core/sound_service.hpp"
#include "core/tuning.hpp"
#include "enemies/enemy.hpp"
#include "equipment/gear/gear_generator.hpp"

namespace enemies {

using battle::GameManager;
using battle::WaveManager;
using core::GameType;

namespace {

// An enemy worth 200 experience gives 10 gold before the scales of the reward table.
constexpr float goldPerExperience = 0.05f;
/// More gold than this falls as up to that many coins.
constexpr int mostCoins = 3;

GameType gameType() { return core::GameStatesControl::Instance->gameType; }

}  // namespace

void EnemyBase::die() {
  if (dead()) return;
  collapse();
  countKill();
  // Minions pay nothing here, and practice pays nobody. The tower gives soul and experience but no
  // gold.
  if (isE && !core::inPractice()) {
    releaseSoul();
    GameManager::Instance->ChangeExp(expValue, false);
    if (!core::inTower()) {
      if (WaveManager::Instance) WaveManager::Instance->delEnemy(PosHp->position());
      dropGold();
    }
  }
  // Comes last because a kind may return the object to the pool here, while the rewards above
  // still read its position.
  onDeath();
}

void EnemyBase::DieCall() {
  if (dead()) return;
  collapse();
  if (!core::inPractice()) {
    GameManager::Instance->ChangeExp(expValue, false);
    // Experience is paid for minions as well on this path; soul and gold are only for those that
    // came with a wave.
    if (isE) {
      releaseSoul();
      dropGold();
    }
  }
  onDeath();
}

void EnemyBase::Des() {
  // A second call finds the object inactive and does not hand it to the pool twice.
  if (object().activeInScene()) engine::Pool::despawn(object());
}

void EnemyBase::collapse() {
  // Set before `flash`, so that the end of the fade cannot take the enemy from `spawn` to `run`.
  enemyState = EnemyState::die;
  object().setLayer(dyingLayer);
  core::AudioControl::Instance->OpenEnemyDie();
  flash();
}

void EnemyBase::countKill() {
  const int tier = baseEnemy ? core::truncate(baseEnemy->exp) : 0;
  // Tutorial and try mode return from inside the switch, so their kills do not raise `countEDie`.
  switch (gameType()) {
    case GameType::tutorial:
      return WaveManager::Instance->CheckEnemyTuTorial(tier);
    case GameType::trymode:
      return WaveManager::Instance->CheckEnemyTry();
    case GameType::endless:
      battle::EndLessMode::Instance->RemoveEnemy(object());
      break;
    case GameType::tower:
      WaveManager::Instance->CheckEnemy(idE, isE, *this, tier);
      break;
    case GameType::campaign:
      WaveManager::Instance->CheckEnemy(idE, isE, *this, tier);
      // Reads the count before it is raised below, so only the first counted kill can drop this
      // gear.
      if (GameManager::Instance->countEDie == 0 && !settings().has(core::keys::enemykilled)) dropFirstGear();
      break;
  }
  ++GameManager::Instance->countEDie;
}

void EnemyBase::dropFirstGear() const {
  auto& drop = world().pool("item").spawn("do").get<battle::GearInGameControl>();
  drop.Init(PosHp->position(), equipment::CreateGearControl::Instance->CreateFirstGear());
}

void EnemyBase::releaseSoul() const {
  world().pool("effect").spawn("soul").get<battle::soulControl>().Init(object());
}

void EnemyBase::dropGold() const {
  float gold = expValue * goldPerExperience;
  if (const auto* table = WaveManager::Instance ? WaveManager::Instance->rewaredNormal : nullptr) {
    gold = gold * table->scalegold * table->scaleExp;
  }
  // The threshold applies to the scaled gold. The sum is split, not multiplied: 10 gold in two
  // coins makes 5 each.
  const int coins = gold > mostCoins ? random().range(1, mostCoins + 1) : 1;
  for (int i = 0; i < coins; ++i) {
    auto& coin = world().pool("item").spawn("gold").get<battle::goldControl>();
    coin.Init(gold / static_cast<float>(coins), PosHp->position());
  }
}

}  // namespace enemies
