/*
 * Turns a gear item into prices, a for-sale test and marked-up text, keeping no state between
 * calls. Both comparison texts work from mainStat() alone. Prices and names depend on
 * rarity::rank, whose 0 stands for an unknown code and is caught before it can index a table.
 */
#include "equipment/inventory/gear_trade.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"

namespace equipment {

// Each step of indexImage weighs as much as three ranks. With levelGear 0, indexImage 0, rank 1
// and a base of 4, steps is 1 and the price 4 * 4 * (1 + 5) / 5 = 19.2, rounded to 19.
float ReturnPriceUpgrade(const GearBase& item) {
  static constexpr PerKind<float> base{4, 3.2f, 3.2f, 2.8f, 2.8f};
  if (item.rarityRank() == 0) return 0;
  const float steps = static_cast<float>(std::max(item.levelGear, 0)) +
                      static_cast<float>(3 * item.indexImage + item.rarityRank());
  return core::roundEven(base.at(static_cast<std::size_t>(item.TypeGear)) * 4 * (std::pow(steps, 3.3f) + 5) /
                         5);
}

float ReturnPriceSell(const GearBase& item) { return static_cast<float>(item.set() + 1); }

bool isForSale(const GearBase& item) { return !item.isSelect && !item.isLock; }

// With nothing worn the whole main stat counts as gain and is shown even at 0; against a worn
// item, a tie gives the empty text.
std::string gainText(const GearBase& item, const GearBase* worn) {
  const float gain = item.mainStat() - (worn ? worn->mainStat() : 0);
  return worn && gain <= 0 ? "" : "+" + core::fixedText(gain, 2) + "<sprite=6>";
}

std::string comparisonText(const GearBase& item, const GearBase* worn) {
  const std::string own = core::fixedText(item.mainStat(), 2);
  // Only a real loss turns red; a tie falls through to the green branch as a gain of zero.
  const float loss = (worn ? worn->mainStat() : 0) - item.mainStat();
  if (worn && loss > 0) return own + "   <color=red> (-" + core::fixedText(loss, 2) + ")<sprite=7></color>";
  const std::string gain = worn ? core::fixedText(std::abs(loss), 2) : core::numberText(item.mainStat());
  return own + "   <color=green> (+" + gain + ")<sprite=6></color>";
}

std::string gradeText(const GearBase& item) {
  static constexpr std::array colors{"#64bc50", "#b7b144", "#b74444"};
  const std::string_view word = rarityName(item.TypeRate);
  if (word.empty()) return {};
  return fmt::format("<color={}>{} {}</color>", colors.at(static_cast<std::size_t>(item.grade())), word,
                     gradeName(item.grade()));
}

std::string_view rarityName(float code) {
  static constexpr std::array rarities{"Rare", "Epic", "Legend"};
  // Ranks start at 1 and the array at 0, so rank 2 reads entry 1, "Epic".
  const int rank = rarity::rank(code);
  return rank == 0 ? "" : rarities.at(static_cast<std::size_t>(rank - 1));
}

std::string_view gradeName(int grade) {
  static constexpr std::array names{"I", "II", "III"};
  return names.at(static_cast<std::size_t>(grade));
}

}  // namespace equipment
