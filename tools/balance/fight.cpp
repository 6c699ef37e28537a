/*
 * Steers a hero into a map and turns the battle that follows into one record. The map has to be
 * entered first, because the watching reads the hero and the waves of the running battle through
 * their shared instances. The hero's strength is noted before the clock runs on, the field is
 * sampled while the battle goes, and the pay is read only once an end panel has opened.
 */
#include "balance/fight.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/battle_manager.hpp"
#include "battle/hero/hero.hpp"
#include "battle/results/end_panels.hpp"
#include "battle/waves/map_info.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/game_state.hpp"
#include "core/levels.hpp"
#include "core/numbers.hpp"
#include "enemies/enemy.hpp"
#include "menus/level_rules.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

namespace balance {
namespace {

/// The full health of every enemy that enters the field.
class Headcount {
 public:
  // An enemy counts when it was absent from the look before, so one that stays is counted once.
  // Looks at A, B and then at B, C note the health of A, B and C. One that comes and goes between
  // two looks is missed.
  void look(const battle::WaveManager& waves) {
    for (const auto& enemy : waves.ListEBase) {
      if (std::ranges::find(present_, enemy) == present_.end()) healths_.push_back(enemy->OriHp);
    }
    present_ = waves.ListEBase;
  }

  // Sorts the list in place and takes the upper of two middle values: 10, 20, 30, 40 gives 30. It
  // is 0 if no enemy was seen.
  float medianHealth() {
    if (healths_.empty()) return 0;
    std::ranges::sort(healths_);
    return healths_[healths_.size() / 2];
  }

 private:
  std::vector<engine::Ref<enemies::EnemyBase>> present_;
  std::vector<float> healths_;
};

void waitForPay(playtest::Driver& driver) {
  constexpr float patience = 30;
  constexpr float starsShown = 3;  // The tower pays as its stars appear.
  const std::vector<battle::EndPanel*> panels = driver.world().stage().findAll<battle::EndPanel>();
  const auto opened = [&] { return std::ranges::any_of(panels, &battle::EndPanel::running); };
  if (!driver.waitUntil(opened, patience)) throw std::runtime_error("no end panel opened");
  driver.step();
  if (driver.world().modal) driver.tap("AdCard.Close");
  if (core::inTower()) driver.wait(starsShown);
}

/// The level's own experience as the win panel shows it in brackets: raised like every gain of the battle.
float shownLevelBonus(const battle::PlayerControl& hero, const battle::WaveManager& waves) {
  const float percent = hero.rtValue.Exp + core::GameStatesControl::Instance->vipCur->boostExp;
  const float bonus = menus::boostedExperience(
      static_cast<float>(core::levelExperienceBonus(battle::WaveInfo::Instace->indexMap)), percent,
      waves.rewaredNormal->scaleExp);
  return std::trunc(core::roundEven(bonus));
}

}  // namespace

void enterMap(playtest::Driver& driver, const Map& map, bool autoPlay) {
  if (autoPlay) playtest::armAutoPlay(driver);
  if (map.mode) {
    playtest::enterLevel(driver, map.level());
  } else {
    // Floors count from 1 in a `Map` but from 0 here, so "tower 3" enters as 2.
    playtest::enterTower(driver, map.number - 1);
  }
}

Battle watchBattle(playtest::Driver& driver) {
  constexpr float longerThanAnyClock = 600;
  battle::PlayerControl& hero = *battle::PlayerControl::Instance;
  const battle::WaveManager& waves = *battle::WaveManager::Instance;

  Battle battle;
  battle.heroLevel = hero.level;
  battle.attack = hero.OriDamage;
  battle.defence = hero.shield;
  battle.health = hero.hp;
  battle.skills = hero.unlockSk1 + hero.unlockSk2 + hero.unlockSk3;
  battle.winged = hero.wi != nullptr;
  hero.MathfDameA1();
  const float plainBlow = hero.CurrentDame;

  Headcount headcount;
  std::optional<int> lastWaveStart;
  const auto watch = [&] {
    headcount.look(waves);
    // `currentWave` counts from 0: of five waves the last is 4. The time is taken once, when that
    // wave has an enemy on the field, not when the wave is merely due.
    if (!lastWaveStart && waves.currentWave + 1 == std::ssize(waves.listWave) && !waves.ListEBase.empty())
      lastWaveStart = waves.secondsRun();
    return playtest::battleIsOver();
  };
  if (!driver.waitUntil(watch, longerThanAnyClock)) throw std::runtime_error("the battle does not end");

  battle.won = core::GameStatesControl::Instance->gameState == core::GameState::win;
  battle.seconds = waves.secondsRun();
  battle.secondsLeft = waves.timeCountDown;
  // A battle that ended before its last wave gets 0 here, since its own length stands in for the
  // missing start.
  battle.lastWaveSeconds = battle.seconds - lastWaveStart.value_or(battle.seconds);
  battle.healthLeft = std::max(hero._hp, 0.f) / hero.hp;
  battle.blows = headcount.medianHealth() / plainBlow;
  // With nobody left standing this is the end of the list, and `foeLeft` keeps its 0.
  const auto strongest = std::ranges::max_element(waves.ListEBase, {}, &enemies::EnemyBase::OriHp);
  if (strongest != waves.ListEBase.end() && (*strongest)->OriHp > 0)
    battle.foeLeft = std::max((*strongest)->hp, 0.f) / (*strongest)->OriHp;
  // What the battle left on the field is read above, because this wait lets the game run on. The
  // level and the experience are read below, as they should include the pay.
  waitForPay(driver);
  battle.levelAfter = hero.level;
  battle.nextLevelNeeds = battle::GameManager::CalculatorExp(hero.level);
  battle.experience = battle::GameManager::Instance->exp;
  if (battle.won && waves.rewaredNormal && !core::inTower()) battle.levelBonus = shownLevelBonus(hero, waves);
  return battle;
}

}  // namespace balance
