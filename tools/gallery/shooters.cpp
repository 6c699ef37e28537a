#include "battle/hero/hero.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

// Each attack of the shooters and special movers, at three moments counted from its start.
GALLERY(ranged_attacks) {
  struct Attack {
    std::string kind, clip;
    std::array<float, 3> moments;
  };
  playtest::prepareVeteran(driver, 1);
  playtest::enterLevel(driver, {});
  playtest::holdWaves();
  battle::PlayerControl& hero = *battle::PlayerControl::Instance;

  for (const Attack& attack : {Attack{"E2", "Skill1", {0.7f, 1.4f, 1.7f}},
                               {"E3", "Skill1", {0.5f, 0.9f, 1.25f}},
                               {"E3Elite", "Skill2", {0.5f, 0.75f, 0.92f}},
                               {"E4Elite", "Skill1", {0.45f, 1.1f, 1.6f}},
                               {"E5", "Skill1", {0, 0.3f, 0.7f}},
                               {"E7", "Skill1", {0.75f, 1.3f, 1.95f}},
                               {"E8", "Skill1", {0.6f, 0.9f, 1.35f}},
                               {"E8Elite", "Skill2", {0.6f, 0.95f, 1.3f}},
                               {"E9", "Skill1", {0.5f, 1.1f, 2.5f}},
                               {"E12", "Skill1", {0.3f, 0.72f, 1.15f}}}) {
    driver.wait(3);
    hero.object().setPosition({0, hero.object().position().y, 0});
    enemies::EnemyBase& enemy = playtest::spawnEnemy(driver, attack.kind, 6);
    const auto begun = [&] {
      hero._hp = hero.hp;
      return enemy.animator->current() == attack.clip;
    };
    driver.waitUntil(begun, 60);
    float now = 0;
    for (std::size_t i = 0; i < attack.moments.size(); ++i) {
      driver.wait(attack.moments[i] - now);
      now = attack.moments[i];
      album.picture(driver, "attack_" + attack.kind + "_" + std::to_string(i + 1));
    }
    enemy.Des();
  }
}
