#include "menus/store/gear_packs.hpp"

#include <fmt/core.h>

#include <span>

#include "core/numbers.hpp"
#include "equipment/gear/gear_rolls.hpp"
#include "equipment/inventory/gear_trade.hpp"

namespace menus {
namespace {

/// "76% Rare": a share of one, as a whole percentage.
std::string share(double chance, std::string_view what) {
  return fmt::format("{}% {}", core::fixedText(chance * 100, 0), what);
}

/// The shares that can happen, joined into one line.
std::string line(std::span<const double> chances, auto name) {
  std::string text;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    if (chances[i] <= 0) continue;
    text += fmt::format("{}{}", text.empty() ? "* " : ", ", share(chances[i], name(i)));
  }
  return text + ".";
}

}  // namespace

std::string packContents(const GearPack& pack) {
  namespace rarity = equipment::rarity;
  // The rarity is rolled from 0 to 99, as for all other gear that is not a sure Rare.
  constexpr std::array codes{rarity::rare, rarity::epic, rarity::legend};
  constexpr int rolls = 100;
  std::array<double, codes.size()> rarities{};
  for (int roll = 0; roll < rolls; ++roll) {
    rarities.at(static_cast<std::size_t>(rarity::rank(equipment::rarityOfRoll(roll).code) - 1)) +=
        1.0 / rolls;
  }

  std::array<double, equipment::grades> grades{};
  const auto pairOdds = pack.pairOdds();
  for (int pair = 0; pair < GearPack::pairs; ++pair) {
    for (int nth = 0; nth < GearPack::modelsPerPair; ++nth) {
      grades.at(static_cast<std::size_t>(equipment::gradeOf(pack.model(pair, nth)))) +=
          pairOdds.at(static_cast<std::size_t>(pair)) / GearPack::modelsPerPair;
    }
  }

  return line(rarities, [&](std::size_t i) { return std::string(equipment::rarityName(codes.at(i))); }) +
         "\n" + line(grades, [](std::size_t i) {
           return "grade " + std::string(equipment::gradeName(static_cast<int>(i)));
         });
}

}  // namespace menus
