#include <set>

#include "enemies/bosses/boss_bar.hpp"
#include "enemies/bosses/boss_shots.hpp"
#include "enemies/bosses/hrimgar.hpp"
#include "enemies/bosses/morvhal.hpp"
#include "enemies/bosses/rock.hpp"
#include "enemies/bosses/vaelith.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/text.hpp"
#include "support/battle.hpp"

namespace enemies {
namespace {

using PlayerState = battle::PlayerControl::PlayerState;

class Bosses : public support::BattleTest {
 protected:
  void SetUp() override {
    enterEmptyField();
    makeHeroUnbeatable();
  }

  /// Brings a boss on, and waits until it has started to move.
  template <class Kind>
  Kind& summon(std::string_view name, int level = 1) {
    auto& boss = dynamic_cast<Kind&>(playtest::spawnEnemy(driver, name, 0, level));
    EXPECT_TRUE(driver.waitUntil([&] { return boss.enemyState == EnemyBase::EnemyState::run; }));
    boss.shield = 0;
    return boss;
  }
  bool waitForClip(const Boss& boss, std::string_view clip, float seconds = 120) {
    return driver.waitUntil([&] { return boss.animator->current() == clip; }, seconds);
  }
  float timeScale() { return manager().time().scale; }
};

TEST_F(Bosses, EveryArrivalStopsTimeUntilItsIntroductionEnds) {
  for (const auto& [name, title] :
       {std::pair{"Boss1", "MORVHAL"}, {"Boss2", "HRIMGAR"}, {"Boss3", "VAELITH"}, {"Boss1", "MORVHAL"}}) {
    auto& boss = dynamic_cast<Boss&>(playtest::spawnEnemy(driver, name, 0));
    driver.wait(1.5f);
    EXPECT_TRUE(driver.shows(title));
    EXPECT_TRUE(driver.shows("100.00%"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(boss.object().position().x, boss.LimitPosition[1]);
    driver.wait(2);
    EXPECT_EQ(timeScale(), 1);
    kill(boss);
    EXPECT_TRUE(driver.waitUntil([&] { return !boss.object().active(); }));
  }
}

TEST_F(Bosses, PauseAndIntroductionEachKeepTimeStill) {
  playtest::spawnEnemy(driver, "Boss1", 0);
  driver.tap("PausePopUp.ActiveObject");
  driver.tap("PausePopUp.Resume");
  EXPECT_EQ(timeScale(), 0);
  driver.tap("PausePopUp.ActiveObject");
  driver.wait(4);
  EXPECT_EQ(timeScale(), 0);
  driver.tap("PausePopUp.Resume");
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(Bosses, TakeTheGearsBonusAndDieOnce) {
  hero().rtValue.DamageBoss = 50;
  for (const char* name : {"Boss1", "Boss2", "Boss3"}) {
    auto& boss = summon<Boss>(name);
    boss.hp = boss.OriHp = 1200;
    boss.hit(100, false, true);
    EXPECT_EQ(manager().bosHp->get<BossHp>().t->text(), "87.50%");
    const int kills = manager().countEDie;
    kill(boss);
    kill(boss);
    EXPECT_EQ(manager().countEDie, kills + 1);
    EXPECT_EQ(manager().bosHp->get<BossHp>().t->text(), "0.00%");
  }
}

TEST_F(Bosses, MorvhalVanishesAtHalfHealthAndComesDownOnTheHero) {
  auto& boss = summon<Boss1Control>("Boss1");
  const int hittable = boss.object().layer;
  boss.hp = boss.OriHp / 2;
  boss.OutAttack();
  EXPECT_EQ(boss.currentAttack, 5);
  ASSERT_TRUE(waitForClip(boss, "Skill7"));
  driver.step(2);
  EXPECT_NE(boss.object().layer, hittable);
  EXPECT_NEAR(boss.object().position().x, hero().object().position().x, 0.01f);
  hero()._hp = 1000;
  ASSERT_TRUE(waitForClip(boss, "Run"));
  EXPECT_LT(hero()._hp, 1000);
  EXPECT_EQ(boss.object().layer, hittable);
}

TEST_F(Bosses, MorvhalsDeathTakesHisShotsButNotHisMinions) {
  auto& boss = summon<Boss1Control>("Boss1");
  boss.StartCallE();
  boss.StartCallE();
  driver.wait(0.7f);
  boss.CallBllet();
  boss.CallBllet();
  kill(boss);
  EXPECT_TRUE(active<BulletBoss1Control>().empty());
  driver.wait(3);
  EXPECT_EQ(active<EnemyBase>().size(), 2);
}

TEST_F(Bosses, HrimgarBlocksThroughOneChargeOrThree) {
  auto& boss = summon<Boss2Control>("Boss2");
  for (const auto& [share, expected] : {std::pair{1.f, 1}, {0.5f, 3}}) {
    boss.hp = boss.OriHp * share;
    ASSERT_TRUE(waitForClip(boss, "Skill5", 300));
    boss.hit(100, true, false);
    EXPECT_EQ(boss.hp, boss.OriHp * share);
    int charges = 0;
    for (; boss.animator->current() == "Skill5"; ++charges) {
      driver.waitUntil([&] { return boss.isMoveSkill; });
      driver.waitUntil([&] { return !boss.isMoveSkill; });
      EXPECT_EQ(boss.object().position().x, boss.PosTarget);
      driver.wait(0.6f);
    }
    EXPECT_EQ(charges, expected);
  }
}

TEST_F(Bosses, HrimgarsBeamCrossesTheArenaFromEitherEndAndFadesWithHim) {
  for (const float side : {-1.f, 1.f}) {
    auto& boss = summon<Boss2Control>("Boss2");
    boss.object().setPosition({hero().object().position().x + 9 * side, EnemyBase::groundLine, 0});
    boss.OnIdle();
    hero()._hp = 1000;
    boss.CallBullet2();
    driver.wait(0.3f);
    EXPECT_LT(hero()._hp, 1000);
    kill(boss);
    driver.wait(1);
    EXPECT_TRUE(active<BulletBoss2Control>().empty());
  }
}

TEST_F(Bosses, ARockHangsFallsAndStuns) {
  auto& boss = summon<Boss2Control>("Boss2", 4);
  boss.CreateRock();
  boss.Des();
  RockControl& rock = *active<RockControl>().at(0);
  EXPECT_EQ(rock.level, 12);
  rock.object().move({hero().object().position().x - rock.object().position().x, 0, 0});
  driver.wait(1.4f);
  EXPECT_FLOAT_EQ(rock.object().position().y, 5.4f);
  ASSERT_TRUE(driver.waitUntil([&] { return !rock.running(); }));
  EXPECT_EQ(hero().anim->current(), "Stun");

  manager().startRoutine(manager().CreateRock({3, 0, 0}));
  EXPECT_TRUE(driver.waitUntil([&] { return rock.running(); }));
  EXPECT_TRUE(driver.waitUntil([&] { return !rock.running(); }));
}

TEST_F(Bosses, VaelithLetsGoWhenSheDiesAndFliesAgainInHerNextLife) {
  auto& boss = summon<Boss3Control>("Boss3");
  ASSERT_TRUE(waitForClip(boss, "Skill5"));
  driver.wait(1);
  EXPECT_NE(hero().object().parent(), nullptr);
  kill(boss);
  EXPECT_TRUE(driver.waitUntil([] { return hero().playerState == PlayerState::idle; }, 2));
  ASSERT_TRUE(driver.waitUntil([&] { return !boss.running(); }));

  EXPECT_EQ(&summon<Boss3Control>("Boss3"), &boss);
  EXPECT_EQ(boss.object().position().y, Boss3Control::flyingHeight);
  EXPECT_TRUE(boss.col->isTrigger);
}

TEST_F(Bosses, AHeroWhoDiesInHerClawsFallsToTheGround) {
  auto& boss = summon<Boss3Control>("Boss3");
  ASSERT_TRUE(waitForClip(boss, "Skill5"));
  hero()._hp = 1;
  driver.wait(3.5f);
  EXPECT_EQ(hero().playerState, PlayerState::die);
  EXPECT_NEAR(hero().object().position().y, EnemyBase::groundLine, 0.1f);
}

TEST_F(Bosses, ADiveThatMeetsNothingEnds) {
  auto& boss = summon<Boss3Control>("Boss3");
  ASSERT_TRUE(driver.waitUntil([&] { return boss.moveSkill3; }, 120));
  boss.directionSkill3 = {0, 1, 0};
  EXPECT_TRUE(waitForClip(boss, "Idle", 6));
  EXPECT_EQ(boss.object().position().y, Boss3Control::flyingHeight);
}

TEST_F(Bosses, VaelithRainsFifteenShotsAtHalfHealthAndComesBack) {
  auto& boss = summon<Boss3Control>("Boss3");
  boss.hp = boss.OriHp / 2;
  boss.OutAttack();
  ASSERT_TRUE(waitForClip(boss, "Skill6", 3));
  int hits = 0;
  for (int frame = 0; frame < 11 * engine::Time::stepsPerSecond; ++frame) {
    hero()._hp = 1000;
    driver.step();
    hits += hero()._hp < 1000;
  }
  EXPECT_EQ(hits, 15);
  EXPECT_NEAR(boss.object().position().y, EnemyBase::groundLine, 0.01f);
}

struct Fight {
  const char* map;
  std::set<std::string> skills;
};

// Each boss's own level is played to the win, with a hero who cannot fall, a clock that does not run out, and
// no resistance on the way there.
TEST(BossFights, EndInAWinAndShowEverySkill) {
  const std::set<std::string> five{"Skill1", "Skill2", "Skill3", "Skill4", "Skill5"};
  const auto with = [&](std::set<std::string> more) {
    more.insert(five.begin(), five.end());
    return more;
  };
  for (const Fight& fight : {Fight{"mapnormal10", with({"Skill6", "Skill7"})},
                             {"mapnormal20", five},
                             {"mapnormal30", with({"Skill6"})}}) {
    std::set<std::string> seen;
    // Skills are drawn at random, so a rare one may take a few more fights to turn up.
    for (std::uint64_t seed = 1; seed <= 3 || (seed <= 12 && seen != fight.skills); ++seed) {
      SCOPED_TRACE(std::string(fight.map) + ", seed " + std::to_string(seed));
      playtest::Driver driver({.seed = seed});
      playtest::prepareVeteran(driver, 1);
      playtest::enterLevel(driver, *core::parseLevel(fight.map));
      battle::PlayerControl& hero = *battle::PlayerControl::Instance;
      battle::WaveManager& waves = *battle::WaveManager::Instance;
      const auto watch = [&] {
        constexpr float blowsToKillABoss = 90;
        hero.hp = hero._hp = 1e8f;
        waves.timeCountDown = 100;
        if (waves.ListEBase.empty()) return playtest::battleIsOver();
        EnemyBase* boss = waves.ListEBase[0];
        if (!dynamic_cast<Boss*>(boss)) {
          waves.ListEBase[0]->die();
          return false;
        }
        hero.OriDamage = boss->OriHp / blowsToKillABoss;
        const float height = boss->object().position().y;
        driver.key(engine::Key::up, height > 0 && hero.time().frame % 30 == 0);
        const std::string_view clip = boss->animator->current();
        if (clip.starts_with("Skill")) seen.emplace(clip);
        // This player never dodges, so on every other seed Vaelith's dives are made to miss.
        if (clip == "Skill3" && seed % 2 == 0) hero.object().setLayer("dash");
        return false;
      };
      // In short bouts, because a blow that staggers him makes him forget a key that is held.
      playtest::Fighter fighter(driver, playtest::Fighter::Hands::keys);
      for (int bout = 0; bout < 300 && !playtest::battleIsOver(); ++bout) {
        fighter.fightUntil(watch, 1);
        driver.step();
      }
      EXPECT_EQ(core::GameStatesControl::Instance->gameState, core::GameState::win);
      EXPECT_EQ(driver.errors(), 0);
    }
    EXPECT_EQ(seen, fight.skills) << fight.map;
  }
}

}  // namespace
}  // namespace enemies
