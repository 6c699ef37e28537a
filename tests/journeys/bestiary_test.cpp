#include "enemies/projectiles/shot.hpp"
#include "support/battle.hpp"

namespace {

using enemies::EnemyBase;

class Bestiary : public support::BattleTest, public testing::WithParamInterface<const char*> {
 protected:
  /// Lets an enemy at a hero who stands still, until he is hurt.
  bool waitForWound() {
    const float before = hero()._hp;
    return driver.waitUntil([&] { return hero()._hp < before; }, 60);
  }
};

TEST_P(Bestiary, HurtsAStillHeroIsKilledPaysOnceAndComesBackWhole) {
  enterEmptyField();
  hero().hp = hero()._hp = 1e6f;
  const EnemyBase* firstLife = nullptr;
  float pay = 0;

  for (const int life : {1, 2}) {
    SCOPED_TRACE(life);
    EnemyBase& enemy = playtest::spawnEnemy(driver, GetParam(), hero().object().position().x + 6);
    if (life == 1) firstLife = &enemy;
    EXPECT_EQ(&enemy, firstLife);
    EXPECT_EQ(enemy.hp, enemy.OriHp);
    ASSERT_TRUE(waitForWound());

    // The wraith can be hurt only once it is back in the air, and the bat has died of its own dive.
    const auto killed = [&] {
      kill(enemy);
      return enemy.dead();
    };
    ASSERT_TRUE(driver.waitUntil(killed));
    if (life == 1) pay = manager().exp;
    kill(enemy);
    enemy.DieCall();
    ASSERT_TRUE(driver.waitUntil([&] { return !enemy.object().active(); }, 3));
    EXPECT_GT(pay, 0);
    EXPECT_FLOAT_EQ(manager().exp, pay * static_cast<float>(life));
    EXPECT_EQ(manager().countEDie, life);

    for (EnemyBase* minion : active<EnemyBase>()) minion->Des();
    EXPECT_TRUE(driver.waitUntil([&] { return active<enemies::Shot>().empty(); }, 3));
    driver.wait(1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Bestiary,
                         testing::Values("E1", "E2", "E3", "E4", "E5", "E7", "E8", "E9", "E10", "E10Giant",
                                         "E11", "E12", "E14", "E15", "E16", "E3Elite", "E4Elite", "E8Elite"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
