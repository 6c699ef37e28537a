#pragma once

#include <array>
#include <span>

#include "battle/waves/wave.hpp"
#include "core/tuning.hpp"

namespace battle {

/// The three lists of a wave. The values are the base experience of the kinds that stand in them.
enum class Tier { normal = 1, hard = 2, god = 4 };

/// Who is alive in a campaign wave, and who is still to come.
struct WaveCensus {
  /// Whether the caps leave room for one more. They loosen once the lower tiers have all come.
  bool maySpawn(Tier tier) const;
  /// A tier's spawner starts on a list of that many names.
  void beginList(Tier tier, int names);
  void countSpawn(Tier tier);
  void countDeath(Tier tier) { changeLiving(tier, -1); }
  void changeLiving(Tier tier, int by);
  void forgetLiving() { currentNorEnemy = currentHardEnemy = currentGodEnemy = 0; }

  int currentNorEnemy = 0, currentHardEnemy = 0, currentGodEnemy = 0;  ///< Alive.
  int ccEN = 0, ccEH = 0;  ///< Normal and hard ones spawned so far,
  int OcEN = 0, OcEH = 0;  ///< out of this many.
};

/// The numbers of the kills that drop gear on a map: one to three of them, and -1 for the rest.
std::array<int, 3> drawDropNumbers(std::span<const Wave> waves, engine::Random& random);

/// The row of a drop table, not empty, that a draw from 0 to the sum of its rates falls on.
const core::RewaredNormal& dropRow(std::span<const core::RewaredNormal> rows, float draw);

}  // namespace battle
