#pragma once

#include <optional>

#include "core/levels.hpp"
#include "engine/base/random.hpp"
#include "equipment/gear/gear_values.hpp"

// The chances behind new gear.
namespace equipment {

/// The models that an item may be, both ends included.
struct ModelRange {
  int lowest, highest;

  bool operator==(const ModelRange&) const = default;
};

/// A rarity, and the third of every span that its items fall in.
struct Rarity {
  float code;
  Span quality;
};

/// The rarity of a roll from 0 to 99.
Rarity rarityOfRoll(int roll);
Rarity rollRarity(engine::Random& random);

/// Each model of the range is three times as likely as the next.
int rollModel(ModelRange range, engine::Random& random);

/// Rolls all else of an item whose kind is set. One of an unknown kind gets no stats.
void rollGear(GearBase& item, Rarity rarity, ModelRange models, const ListValueGearProperties& values,
              engine::Random& random);

/// The models that a level drops at a rarity; none past the last level of the campaign.
std::optional<ModelRange> dropModels(core::Mode mode, int level, Rarity rarity);

}  // namespace equipment
