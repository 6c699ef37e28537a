/*
 * Plays battles through the driver's input, and sets them up by changing the game's state
 * directly. In each frame the Fighter looks for enemies, then loot, then the sign to go on, turns
 * that into three buttons held or not, and steps the driver; fightUntil() repeats this and lets go
 * at the end. The functions that arm or prepare write settings for a battle to come. holdWaves()
 * and spawnEnemy() work on the battle that is running, so its scene must have loaded.
 */
#include "playtest/fighting.hpp"

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/pickups/pickup.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/skill_slots.hpp"
#include "enemies/enemy.hpp"
#include "engine/render/camera.hpp"
#include "menus/level_start/power_ups.hpp"
#include "playtest/actors.hpp"
#include "playtest/shortcuts.hpp"

namespace playtest {
namespace {

namespace keys = core::keys;

/// Keeps the offset that is nearer to zero.
void keepNearer(std::optional<float>& nearest, float offset) {
  if (!nearest || std::abs(offset) < std::abs(*nearest)) nearest = offset;
}

// The offset is signed, positive to the right. For a hero at 3 and enemies at 1 and 8 the offsets
// are -2 and 5, and the result is -2. Dying enemies don't count; none left gives nothing.
std::optional<float> offsetOfEnemy(engine::World& world, float heroX) {
  std::optional<float> nearest;
  for (const ActorInfo& actor : actors(world)) {
    if (!actor.hero && actor.state != "die") keepNearer(nearest, actor.x - heroX);
  }
  return nearest;
}

std::optional<float> offsetOfLoot(engine::World& world, float heroX) {
  constexpr float screenEdge = 0.5f;
  // The view is shrunk by the edge on each side, so that loot at or beyond the border doesn't draw
  // the hero there.
  const engine::Rect reachable = world.camera->view().grown(-screenEdge);
  std::optional<float> nearest;
  for (const battle::Pickup* loot : world.stage().findAll<battle::Pickup>()) {
    const engine::Vec3 place = loot->object().position();
    if (loot->running() && reachable.contains(place)) keepNearer(nearest, place.x - heroX);
  }
  return nearest;
}

}  // namespace

void Fighter::step() {
  constexpr float swordReach = 1.9f, underfoot = 0.3f;
  const engine::Object& hero = battle::PlayerControl::Instance->object();
  const float heroX = hero.position().x;
  float way = 0;
  bool strikes = false;
  if (const std::optional<float> enemy = offsetOfEnemy(driver_.world(), heroX)) {
    // The product is negative when the enemy is behind the hero's back. With an enemy at -1.5 and
    // the hero facing right he doesn't strike but walks left towards it. Closer than underfoot,
    // the side no longer matters.
    strikes = std::abs(*enemy) < swordReach && (*enemy * hero.right().x >= 0 || std::abs(*enemy) < underfoot);
    way = strikes ? 0 : *enemy;
  } else if (const std::optional<float> loot = offsetOfLoot(driver_.world(), heroX)) {
    way = std::abs(*loot) < underfoot ? 0 : *loot;
  } else if (battle::GameManager::Instance->go->active()) {
    way = 1;
  }
  // Only the sign of the way counts, so left and right are never wanted together, and a striking
  // hero stands still.
  hold(left, way < 0);
  hold(right, way > 0);
  hold(attack, strikes);
  driver_.step();
}

void Fighter::hold(Action action, bool down) {
  // Posts input only when something changes, not again in every frame.
  if (held_[action] == down) return;
  if (hands_ == Hands::keys) {
    // Indexed by Action, like the buttons below, so the order must stay left, right, attack.
    constexpr std::array keys{engine::Key::left, engine::Key::right, engine::Key::space};
    driver_.key(keys[action], down);
  } else {
    constexpr std::array buttons{"InitUIPlayerControl.OnLeftBt", "InitUIPlayerControl.OnRightBt",
                                 "InitUIPlayerControl.OnAttackBt"};
    if (down) {
      const std::optional<ControlInfo> button = driver_.findControl(buttons[action]);
      // Leaves held_ unchanged, so the next step looks for the button again.
      if (!button) return;
      fingers_[action] = {button->area.x + button->area.w / 2, button->area.y + button->area.h / 2};
    }
    using Phase = engine::PointerEvent::Phase;
    // Each action has its own finger number, so several buttons can be down at once. A finger
    // lifts where it went down, even if the button has moved or gone since.
    driver_.touch(action, down ? Phase::down : Phase::up, fingers_[action].x, fingers_[action].y);
  }
  held_[action] = down;
}

bool Fighter::fightUntil(const std::function<bool()>& condition, float seconds) {
  for (float frames = seconds * engine::Time::stepsPerSecond; frames > 0 && !condition(); --frames) step();
  // The releases are posted without playing another frame, so they wait for the driver's next
  // step.
  for (const Action action : {left, right, attack}) hold(action, false);
  return condition();
}

bool Fighter::fightToTheEnd(float seconds) { return fightUntil(battleIsOver, seconds); }

bool battleIsOver() {
  const core::GameState state = core::GameStatesControl::Instance->gameState;
  return state == core::GameState::win || state == core::GameState::gameover;
}

void armAutoPlay(Driver& driver) {
  if (!driver.settings().has(keys::TheFirst)) prepareReturningPlayer(driver);
  driver.settings().add(keys::autoplay, 1);
  menus::PowerUpControl::AutoPlay = true;
}

void prepareVeteran(Driver& driver, int level) {
  prepareReturningPlayer(driver);
  driver.settings().set(keys::levelnv, level);
  driver.settings().set(keys::enemykilled, 1.f);
  // A slot opens at its own level: with slots at 5, 10 and 15, level 10 opens the first two.
  for (const core::SkillSlot& slot : core::skillSlots) {
    if (level >= slot.level) driver.settings().set(slot.unlocked, 1);
  }
}

void holdWaves() {
  battle::WaveManager& waves = *battle::WaveManager::Instance;
  waves.stopAllRoutines();
  waves.isCreate = true;
  constexpr int endlessMission = 999;
  waves.listWave.at(waves.currentWave).countMission = endlessMission;
}

enemies::EnemyBase& spawnEnemy(Driver& driver, std::string_view name, float x, int level) {
  // The object stays with the pool; the caller only borrows it.
  auto& enemy = driver.world().pool("enemy").spawn(name).get<enemies::EnemyBase>();
  enemy.Init(x, level);
  return enemy;
}

}  // namespace playtest
