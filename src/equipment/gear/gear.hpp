#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace equipment {

/// The gear kinds, as `TypeGear` holds them.
namespace kind {
inline constexpr int weapon = 0, helmet = 1, body = 2, ring = 3, wing = 4;
inline constexpr int count = 5;
inline constexpr std::array all{weapon, helmet, body, ring, wing};

constexpr bool exists(int kind) { return kind >= 0 && kind < count; }
}  // namespace kind

/// The rarity codes, as `TypeRate` holds them. Each is its chance in a hundred.
namespace rarity {
inline constexpr float rare = 76, epic = 20, legend = 4;

/// 1 for Rare, 2 for Epic, 3 for Legend, 0 for any other code.
int rank(float code);
}  // namespace rarity

/// One thing for each gear kind.
template <class T>
using PerKind = std::array<T, kind::count>;

inline constexpr int maxGearLevel = 20;
inline constexpr int modelsPerSet = 4;
inline constexpr int grades = 3;

/// A model's grade, from 0 for I to 2 for III: the first two sets have one each, and all later sets the last.
constexpr int gradeOf(int model) { return std::clamp(model / modelsPerSet, 0, grades - 1); }

/// One item of gear.
struct GearBase {
  std::string idGear = "0";            ///< Unique in its kind's list once it is stored.
  std::vector<int> indexProperties;    ///< One to three property kinds; each gear kind has its own numbering.
  std::vector<float> valueProperties;  ///< Their values.
  std::vector<int> indexSoul;          ///< Always empty, as is the next; the stored form has them.
  std::vector<float> valueSoul;
  int TypeGear = 0;        ///< The kind.
  int levelGear = 0;       ///< The upgrade level.
  int indexImage = 0;      ///< The model.
  float OriValue = 0;      ///< The main stat as it was rolled.
  float valueUpgrade = 0;  ///< What upgrades have added to it.
  float speedUpgrade = 0;  ///< What each level adds.
  float defaultScale = 0;  ///< The quality roll, from 0 to 3.
  float TypeRate = 0;      ///< The rarity code.
  bool isSelect = false;   ///< Worn.
  bool isSell = false;     ///< Always false.
  bool isLock = false;     ///< Cannot be sold.

  bool operator==(const GearBase&) const = default;

  float mainStat() const { return OriValue + valueUpgrade; }
  int set() const { return indexImage / modelsPerSet; }
  int grade() const { return gradeOf(indexImage); }
  int rarityRank() const { return rarity::rank(TypeRate); }
  /// -1 when this item is the better one, and so comes first in a list.
  int CompareTo(const GearBase& other) const;
};

/// An item, or none. The owned lists, the hero and the screens share the same records.
using Gear = std::shared_ptr<GearBase>;

}  // namespace equipment
