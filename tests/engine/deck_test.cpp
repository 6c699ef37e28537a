/*
 * Checks that decks deal without repeats within a round, using seeded generators so that each run
 * draws the same cards. Deck deals whole numbers from a range whose upper end is excluded, and
 * ChanceDeck deals fractions spread over the four quarters of 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/random.hpp"

namespace engine {
namespace {

// Gives one full round only if the deck stands at the start of one; otherwise the cards span two
// rounds.
std::vector<int> round(Deck& deck, Random& random, int low, int high) {
  std::vector<int> cards;
  for (int card = low; card < high; ++card) cards.push_back(deck.deal(random, low, high));
  return cards;
}

std::vector<int> sorted(std::vector<int> cards) {
  std::ranges::sort(cards);
  return cards;
}

}  // namespace

TEST(Deck, EveryRoundDealsEachCardOnceInADrawnOrder) {
  Random random{7};
  Deck deck;
  std::set<std::vector<int>> orders;
  for (int rounds = 0; rounds < 40; ++rounds) {
    const std::vector<int> cards = round(deck, random, 1, 5);
    EXPECT_EQ(sorted(cards), (std::vector{1, 2, 3, 4}));
    orders.insert(cards);
  }
  // Four cards have 24 orders, so a deck that kept repeating a few would fail.
  EXPECT_GT(orders.size(), 8u);
}

TEST(Deck, ANewRangeOrAResetStartsAFullRound) {
  Random random{3};
  Deck deck;
  deck.deal(random, 1, 5);
  deck.deal(random, 1, 5);
  EXPECT_EQ(sorted(round(deck, random, 1, 4)), (std::vector{1, 2, 3}));

  deck.deal(random, 0, 3);
  deck.reset();
  EXPECT_EQ(sorted(round(deck, random, 0, 3)), (std::vector{0, 1, 2}));

  // An empty range gives its lower end.
  EXPECT_EQ(deck.deal(random, 4, 4), 4);
}

TEST(ChanceDeck, EachRoundGrantsAChanceAsOftenAsItSays) {
  Random random{11};
  ChanceDeck deck;
  const struct {
    float chance;
    // With 0.3 the draw from the lowest quarter is always granted, and the one from 0.25 to 0.5
    // only when it falls below 0.3, so a round grants 1 or 2.
    int fewest, most;  // Granted in a round.
  } cases[]{{0.25f, 1, 1}, {0.5f, 2, 2}, {0.3f, 1, 2}, {0.05f, 0, 1}, {0, 0, 0}, {1, 4, 4}};
  for (const auto& [chance, fewest, most] : cases) {
    deck.reset();
    int granted = 0;
    constexpr int rounds = 2000;
    for (int round = 0; round < rounds; ++round) {
      int inRound = 0;
      std::set<int> quarters;
      for (int draw = 0; draw < ChanceDeck::size; ++draw) {
        const float drawn = deck.deal(random);
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, 1);
        quarters.insert(static_cast<int>(drawn * ChanceDeck::size));
        inRound += drawn < chance;
      }
      EXPECT_EQ(quarters.size(), 4u);
      EXPECT_GE(inRound, fewest) << chance;
      EXPECT_LE(inRound, most) << chance;
      granted += inRound;
    }
    EXPECT_NEAR(granted / (rounds * 4.0), chance, 0.01) << chance;
  }
}

}  // namespace engine
