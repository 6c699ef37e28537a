/*
 * Stages enemies in a level whose own waves are held back, and takes plain pictures, since the
 * moment matters here and the checks of screen would let time pass. One script brings on a single
 * enemy after another and follows its attack clip. The other crowds a field and strikes it.
 */
#include "battle/hero/hero.hpp"
#include "enemies/shooters/shooter_kinds.hpp"
#include "engine/animation/animator.hpp"
#include "gallery.hpp"
#include "playtest/fighting.hpp"

// Each attack of the shooters and special movers, at three moments counted from its start.
GALLERY(ranged_attacks) {
  // The moments are in seconds and have to ascend, because each wait below is the difference from
  // the one before.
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
    // Back to x = 0 each time, so that every enemy, entering at x = 6, starts equally far from the
    // hero.
    hero.object().setPosition({0, hero.object().position().y, 0});
    enemies::EnemyBase& enemy = playtest::spawnEnemy(driver, attack.kind, 6);
    const auto begun = [&] {
      // A side effect of the polling: the hero is healed at every look, so that a long wait for
      // the clip cannot kill him.
      hero._hp = hero.hp;
      return enemy.animator->current() == attack.clip;
    };
    driver.waitUntil(begun, 60);
    float now = 0;
    for (std::size_t i = 0; i < attack.moments.size(); ++i) {
      // For E2 the waits are 0.7, 0.7 and 0.3, which gives pictures 0.7, 1.4 and 1.7 seconds into
      // the clip.
      driver.wait(attack.moments[i] - now);
      now = attack.moments[i];
      album.picture(driver, "attack_" + attack.kind + "_" + std::to_string(i + 1));
    }
    enemy.Des();
  }
}

// What is easily hidden or cut off: a hovering wraith, a mantis on each edge, a burning shield, and the
// numbers of a blow in a crowd.
GALLERY(crowded_field) {
  playtest::prepareVeteran(driver, 30);
  playtest::enterLevel(driver, {core::Mode::hard, 1});
  playtest::holdWaves();
  battle::PlayerControl& hero = *battle::PlayerControl::Instance;
  hero.object().setPosition({3, hero.object().position().y, -1});
  driver.wait(1.5f);
  const auto spawn = [&](const char* kind, float x) { return &playtest::spawnEnemy(driver, kind, x, 60); };
  spawn("E12", 3);
  // With no speed the pair stay where they were put instead of walking in to the hero.
  for (const float x : {-20.f, 20.f}) spawn("E9", x)->object().get<enemies::E9Control>().speed = 0;
  spawn("E7", 7);
  driver.wait(0.8f);
  std::vector<enemies::EnemyBase*> crowd;
  constexpr int crowdSize = 8;
  crowd.reserve(crowdSize);
  // Eight enemies, the two kinds in turn, 0.3 apart from x = -2 to x = 0.1, so that they overlap.
  for (int i = 0; i < crowdSize; ++i) crowd.push_back(spawn(i % 2 ? "E10" : "E15", -2 + 0.3f * i));
  for (int blow = 0; blow < 2; ++blow) {
    driver.wait(0.25f);
    // Everyone takes both blows, but the last argument is true for one enemy at a time: the first
    // in the crowd, then the second.
    for (enemies::EnemyBase* enemy : crowd) enemy->hit(124, false, enemy == crowd[blow]);
  }
  driver.wait(0.2f);
  album.picture(driver, "crowded_field");
}
