#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/waves/wave_manager.hpp"

namespace maps {

/// Fills a wave manager with three random waves, each worth a share of the level's experience.
class GeneratorMap {
 public:
  /// The `g` that only logs a sample of names.
  static constexpr int sampleMode = 4;

  /// What was generated for one wave.
  struct Result {
    float ExpWave = 0;  ///< Its budget.
    int countEWave = 0;
    std::string Nor, Hard, God;
  };

  static void describe(engine::Type<GeneratorMap>& type);

  /// Generates, and gives the lines for the designer's log.
  std::string GeneratiorMap(engine::Random& random);
  /// The experience that the level's waves share.
  float ExpLevel() const;
  /// What an enemy of the normal tier takes from a budget; the others take two and four times as much.
  float unitCost() const;

  std::vector<std::string> NameEEasy, NameENormal,
      NameEHard;  ///< The kinds of the normal, hard and god tiers.
  int levelMap = 1, levelEnemy = 1;
  std::vector<int> OriRateEnemy;  ///< A bag of the tiers 1, 2 and 4, drawn from until it is empty.
  float ScaleExpLevel1 = 0, ScaleExpLevel2 = 0, ScaleExpLevel3 = 0;
  int g = 0;
  int CountE = 0;                    ///< The length of a sample,
  std::array<float, 3> spawnRate{};  ///< and the weights of the three lists in it.
  battle::WaveManager* w = nullptr;  ///< Where the waves go.

  std::array<Result, 3> results;

 private:
  std::string sample(engine::Random& random) const;
  void fill(Result& wave, engine::Random& random);

  std::vector<int> CurrentRateEnemy;  ///< What is left in the bag.
};

/// A wave at its place along the road, from 0, that ends when all its enemies are dead.
battle::Wave roadWave(int place, const GeneratorMap::Result& enemies);

/// Adds an enemy to the list of its tier.
void enlist(GeneratorMap::Result& wave, const std::string& name, battle::Tier tier);

}  // namespace maps
