/*
 * Portrays the three bosses, each with its introduction, its skills and its death. One routine
 * enters the boss's level, holds the waves back and spawns the boss itself, then waits for each
 * listed skill to begin and takes pictures at set moments of it. The boss chooses when to use a
 * skill, so the routine keeps the hero alive and well placed meanwhile.
 */
#include "battle/hero/hero.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

namespace {

// The clip must match the animator's name for it. The moments must ascend, because only the
// difference between neighbours is waited.
struct Skill {
  std::string clip;
  std::vector<float> moments;  ///< Seconds from its start.
};

/// Takes a boss's introduction, each of its skills and its death, in its own world.
void portray(gallery::Album& album, playtest::Driver& driver, int number, const std::vector<Skill>& skills) {
  const std::string name = "boss" + std::to_string(number);
  playtest::prepareVeteran(driver, 60);
  playtest::enterLevel(driver, {core::Mode::normal, core::levelsPerWorld * number});
  playtest::holdWaves();
  driver.wait(2);
  battle::PlayerControl& hero = *battle::PlayerControl::Instance;
  enemies::EnemyBase& boss = playtest::spawnEnemy(driver, "Boss" + std::to_string(number), 0);
  driver.wait(1.4f);
  album.picture(driver, name + "_introduction");
  boss.hit(boss.hp * 0.6f, false, false);

  const auto take = [&](const Skill& skill) {
    float now = 0;
    for (std::size_t i = 0; i < skill.moments.size(); ++i) {
      // For the moments 1.3, 2.9 and 3.45 the waits are 1.3, 1.6 and 0.55.
      driver.wait(skill.moments[i] - std::exchange(now, skill.moments[i]));
      album.picture(driver, name + "_" + skill.clip + "_" + std::to_string(i + 1));
    }
  };
  for (const Skill& skill : skills) {
    // Runs at each check while a skill is awaited, so it also upkeeps the scene: full health for
    // the hero, and no enemy but the boss.
    const auto begun = [&] {
      hero._hp = hero.hp;
      for (enemies::EnemyBase* other : driver.world().stage().findAll<enemies::EnemyBase>()) {
        if (other != &boss) other->Des();
      }
      // The hero is moved only while the boss is idle and nothing holds him as a child. He is put
      // 4.5 away on the side with room: a boss at 3 gets him at -1.5, a boss at 1 gets him at 5.5.
      if (boss.animator->current() == "Idle" && !hero.object().parent()) {
        const float x = boss.object().position().x;
        hero.object().setPosition({x > 2 ? x - 4.5f : x + 4.5f, hero.object().position().y, -1});
      }
      // Only a dive that misses shows the crash.
      if (skill.clip == "Skill4" && number == 3) hero.object().setLayer("dash");
      // Catches the clip at its very start, so that the moments can be counted from here.
      return boss.animator->current() == skill.clip && boss.animator->normalizedTime() < 0.05f;
    };
    // A skill that doesn't come within the limit is passed over without pictures, and the layer is
    // put back either way.
    if (driver.waitUntil(begun, 300)) take(skill);
    hero.object().setLayer("player");
  }
  driver.waitUntil([&] { return boss.animator->current() == "Idle"; }, 30);
  boss.hit(2 * boss.OriHp, false, false);
  // These moments count from the blow, not from a clip seen to begin.
  take({"Die", {0.3f, 1.2f}});
}

}  // namespace

GALLERY(boss1) {
  portray(album, driver, 1,
          {{"Skill1", {0.6f, 0.9f}},
           {"Skill2", {0.45f, 0.68f}},
           {"Skill3", {0.6f, 0.9f}},
           {"Skill4", {1.35f}},
           {"Skill7", {0.5f, 0.9f}}});
}

GALLERY(boss2) {
  portray(album, driver, 2,
          {{"Skill1", {0.5f, 0.76f}},
           {"Skill2", {0.7f, 1.1f}},
           {"Skill4", {1.3f, 2.9f, 3.45f}},
           {"Skill5", {0.6f, 1.1f}}});
}

GALLERY(boss3) {
  portray(album, driver, 3,
          {{"Skill1", {1.25f}},
           {"Skill2", {0.7f, 1.1f}},
           {"Skill3", {0.6f, 1}},
           {"Skill5", {1.6f}},
           {"Skill4", {0.6f}},
           {"Skill6", {1, 4}}});
}
