/*
 * Holds the rules for stars, opened levels and end-of-battle tips against tables of cases, with no
 * scene or player running. The first two tests call functions whose answer follows from their
 * arguments alone. The tip rule draws at random, so its test compares measured shares with
 * expected ones.
 */
#include "battle/results/result_rules.hpp"

#include <gtest/gtest.h>

#include <map>

namespace battle {
namespace {

using core::Level;
using enum core::Mode;

TEST(ResultRules, StarsAreEarnedAtTheirLimitsAndNeverLost) {
  // The second star needs 60 seconds left and the third a damageLeft of at least 0. A star held
  // before stays: the third row keeps its second star with only 10 seconds left.
  const struct {
    Stars before;
    int secondsLeft;
    float damageLeft;
    Stars after;
  } cases[]{{{}, 60, 0, {true, true, true}},
            {{}, 59, -0.5f, {true, false, false}},
            {{true, true, false}, 10, -1, {true, true, false}},
            {{true, false, true}, 61, -1, {true, true, true}}};
  for (const auto& c : cases) EXPECT_EQ(starsAfterWin(c.before, c.secondsLeft, c.damageLeft), c.after);
}

TEST(ResultRules, OnlyAWinOnTheHighestOpenLevelOpensAnother) {
  const struct {
    Level won;
    int highest, highestOfNext;
    std::optional<Level> next;
    bool opens;
  } cases[]{{{normal, 12}, 12, 12, Level{normal, 13}, true}, {{normal, 12}, 15, 15, Level{normal, 13}, false},
            {{normal, 30}, 30, 0, Level{hard, 1}, true},     {{normal, 30}, 30, 7, Level{hard, 1}, false},
            {{hard, 30}, 30, 0, Level{god, 1}, true},        {{god, 30}, 29, 0, Level{hellgate, 1}, false},
            {{easy, 30}, 30, 1, std::nullopt, false},        {{hellgate, 30}, 30, 30, std::nullopt, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(core::levelName(c.won));
    EXPECT_EQ(levelAfter(c.won), c.next);
    // Testing c.next first keeps the dereference from running where no level follows.
    EXPECT_EQ(c.next && opensLevel(c.won, *c.next, c.highest, c.highestOfNext), c.opens);
  }
}

TEST(ResultRules, TipsFollowThePlayersHabits) {
  const struct {
    Habits habits;
    double dash, upgrade, buyGear;
  } cases[]{{{.dashes = 10, .level = 5, .upgrades = 16}, 0.25, 0.25, 0.125},
            {{.dashes = 11, .level = 5, .upgrades = 17}, 0, 0, 0.25},
            {{.dashes = 11, .level = 1, .upgrades = 0}, 0, 1 / 3., 1 / 6.}};
  engine::Random random(1);
  for (const auto& c : cases) {
    // At a share of 1/3, 4000 draws stray by about 0.0075, so 0.03 leaves four deviations.
    constexpr int draws = 4000;
    std::map<std::optional<Tip>, double> share;
    for (int i = 0; i < draws; ++i) share[drawTip(c.habits, random)] += 1. / draws;
    EXPECT_NEAR(share[Tip::dash], c.dash, 0.03);
    EXPECT_NEAR(share[Tip::upgrade], c.upgrade, 0.03);
    EXPECT_NEAR(share[Tip::buyGear], c.buyGear, 0.03);
  }
}

}  // namespace
}  // namespace battle
