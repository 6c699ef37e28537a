#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

/// A seeded source of random draws (PCG32) that gives the same sequence on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) { next(); }

  /// A whole number from `low` up to, not including, `high`; `low` when the range is empty.
  int range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>((next() * span) >> 32));
  }

  /// A real number from `low` to `high`, both included.
  float range(float low, float high) {
    constexpr float largest = 0xffffff;
    return low + (high - low) * (static_cast<float>(next() >> 8) / largest);
  }

  /// One element of a list that is not empty.
  template <class List>
  const auto& pick(const List& list) {
    return list.at(static_cast<std::size_t>(range(0, static_cast<int>(std::size(list)))));
  }

 private:
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto shifted = static_cast<std::uint32_t>(((state_ >> 18) ^ state_) >> 27);
    const auto turn = static_cast<std::uint32_t>(state_ >> 59);
    return (shifted >> turn) | (shifted << ((32 - turn) & 31));
  }

  std::uint64_t state_;
};

/// Deals whole numbers from `low` up to, not including, `high`, as a shuffled deck deals cards: each comes
/// once in every round, in an order that `random` draws. A choice that should come one time in four comes
/// once in every four, and no streak of luck outlasts two rounds. A new range starts a new deck.
class Deck {
 public:
  int deal(Random& random, int low, int high) {
    if (high <= low) return low;
    if (low != low_ || high != high_) {
      low_ = low, high_ = high;
      cards_.clear();
    }
    if (cards_.empty()) {
      for (int card = low; card < high; ++card) cards_.push_back(card);
    }
    const auto drawn = static_cast<std::size_t>(random.range(0, static_cast<int>(cards_.size())));
    std::swap(cards_[drawn], cards_.back());
    const int card = cards_.back();
    cards_.pop_back();
    return card;
  }

  /// Gathers the cards for a new round.
  void reset() { cards_.clear(); }

 private:
  int low_ = 0, high_ = 0;
  std::vector<int> cards_;
};

/// Deals numbers from 0 up to 1, each as even as one drawn alone, from a deck of `size` cards that stand for
/// the `size` equal parts of that range: every part comes once in each round. Whatever chance is asked of
/// the draws, a round of them grants it as often as the chance says, give or take one: a chance of one in
/// four is granted once in every four draws, in an order that `random` draws.
class ChanceDeck {
 public:
  static constexpr int size = 4;

  float deal(Random& random) {
    const float part = static_cast<float>(parts_.deal(random, 0, size));
    return std::min((part + random.range(0.f, 1.f)) / size, 1.f - 1e-7f);
  }

  void reset() { parts_.reset(); }

 private:
  Deck parts_;
};

}  // namespace engine
