/*
 * Decides whether another enemy of a tier may spawn, and which kills and table rows give drops.
 * The census holds the living of each tier and, for normal and hard, how many names of the list
 * have spawned. Its answers hold only if beginList comes before a list's spawns and every spawn
 * and death is then counted.
 */
#include "battle/waves/wave_rules.hpp"

namespace battle {
namespace {

constexpr int normalCap = 5, hardCap = 3, godCap = 2;
/// The caps on all tiers together, which hard and god enemies may use once the lower tiers have all come.
constexpr int crowdCapForHard = 7, crowdCapForGod = 4;

}  // namespace

// With 3 hard enemies alive, a fourth must wait until every listed normal has spawned. If 2
// normals are then left, 5 are alive, which is below 7, and it may come.
bool WaveCensus::maySpawn(Tier tier) const {
  const int alive = currentNorEnemy + currentHardEnemy + currentGodEnemy;
  switch (tier) {
    case Tier::normal:
      return currentNorEnemy < normalCap;
    case Tier::hard:
      return currentHardEnemy < hardCap || (ccEN == OcEN && alive < crowdCapForHard);
    case Tier::god:
      return currentGodEnemy < godCap || (ccEN == OcEN && ccEH == OcEH && alive < crowdCapForGod);
  }
  return false;
}

// A god list needs no count, since no tier waits for it to end.
void WaveCensus::beginList(Tier tier, int names) {
  if (tier == Tier::normal) std::tie(ccEN, OcEN) = std::pair(0, names);
  if (tier == Tier::hard) std::tie(ccEH, OcEH) = std::pair(0, names);
}

void WaveCensus::countSpawn(Tier tier) {
  changeLiving(tier, 1);
  if (tier == Tier::normal) ++ccEN;
  if (tier == Tier::hard) ++ccEH;
}

void WaveCensus::changeLiving(Tier tier, int by) {
  if (tier == Tier::normal) currentNorEnemy += by;
  if (tier == Tier::hard) currentHardEnemy += by;
  if (tier == Tier::god) currentGodEnemy += by;
}

// Each list holds one name more than it has commas, so "a,b,c" adds 3 to the total.
std::array<int, 3> drawDropNumbers(std::span<const Wave> waves, engine::Random& random) {
  int total = 0;
  for (const Wave& wave : waves) {
    for (const std::string* list : {&wave.ListE, &wave.ListEH, &wave.ListEG}) {
      total += 1 + static_cast<int>(std::ranges::count(*list, ','));
    }
  }
  constexpr int none = -1, chance = 50;
  std::array<int, 3> numbers{};
  for (int& number : numbers) number = random.range(0, 100) < chance ? random.range(1, total) : none;
  // The maximum is -1 only if all three draws failed. The last slot then gets a number, so there
  // is a drop.
  if (std::ranges::max(numbers) == none) numbers.back() = random.range(1, total);
  return numbers;
}

const core::RewaredNormal& dropRow(std::span<const core::RewaredNormal> rows, float draw) {
  const core::RewaredNormal* lastPossible = &rows.back();
  float sum = 0;
  for (const core::RewaredNormal& row : rows) {
    sum += row.rate;
    // With rates 10, 0 and 90, a draw of 10 passes the first two rows, as 10 is not above 10, and
    // falls on the third.
    if (sum > draw) return row;
    if (row.rate > 0) lastPossible = &row;
  }
  // Reached when the draw equals the whole sum. It gives the last row with a rate above 0, so a
  // row that can't drop is not picked just for standing last.
  return *lastPossible;
}

}  // namespace battle
