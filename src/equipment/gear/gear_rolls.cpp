/*
 * Draws everything that chance decides about an item. A roll gives a `Rarity`, whose quality band
 * limits how high the values land in their spans; `dropModels` gives the range of models for a
 * battle, and `rollGear` puts both together into an item. Qualities run from 0 to `topQuality`
 * over all rarities.
 */
#include "equipment/gear/gear_rolls.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"

namespace equipment {
namespace {

constexpr float topQuality = 3;

// Quality 0 gives the start of the span and 3 its full width: for 10 to 16, quality 2 gives 10 + 2
// * 6 / 3 = 14.
float valueAt(const Span& span, float quality) {
  return core::roundToHundredths(span[0] + quality * std::abs(span[1] - span[0]) / topQuality);
}

/// One property in half of all items, two in a third, three in a sixth.
int rollPropertyCount(engine::Random& random) {
  const int roll = random.range(0, 12);
  // The upper end is left out, so 0 to 5 give one, 6 to 9 two, and 10 and 11 three.
  return roll < 6 ? 1 : roll < 10 ? 2 : 3;
}

}  // namespace

Rarity rarityOfRoll(int roll) {
  // The code of a rarity also serves as its share of the hundred rolls. The bands split a span in
  // thirds: of 10 to 16, Rare gets 10 to 12, Epic 12 to 14 and Legend 14 to 16.
  if (static_cast<float>(roll) < rarity::rare) return {rarity::rare, {0, 1}};
  if (static_cast<float>(roll) < rarity::rare + rarity::epic) return {rarity::epic, {1, 2}};
  return {rarity::legend, {2, 3}};
}

Rarity rollRarity(engine::Random& random) { return rarityOfRoll(random.range(0, 100)); }

int rollModel(ModelRange range, engine::Random& random) {
  const float percent = random.range(0.f, 100.f);
  // Each model is three times as likely as the next higher one. Models 1 to 3 weigh 9, 3 and 1, 13
  // in all; at 80 percent `left` is 10.4, which passes model 1 and, with 1.4 left, stops at model
  // 2.
  const auto weight = [&](int model) { return std::pow(3.f, static_cast<float>(range.highest - model)); };
  float total = 0;
  for (int model = range.lowest; model <= range.highest; ++model) total += weight(model);
  float left = total * percent / 100;
  for (int model = range.lowest; model <= range.highest; ++model) {
    if (left <= weight(model)) return model;
    left -= weight(model);
  }
  // Reached when rounding leaves a small rest after the last model, or when the range is empty.
  return range.lowest;
}

void rollGear(GearBase& item, Rarity rarity, ModelRange models, const ListValueGearProperties& values,
              engine::Random& random) {
  const auto rollQuality = [&] { return random.range(rarity.quality[0], rarity.quality[1]); };
  item.TypeRate = rarity.code;
  item.indexImage = rollModel(models, random);
  const int propertyCount = rollPropertyCount(random);
  item.defaultScale = rollQuality();
  // An item of an unknown kind keeps its rarity, model and scale but gets no values, as there is
  // no list to take them from.
  if (!kind::exists(item.TypeGear)) return;

  const ListValueGear& model = values.model(item.TypeGear, item.indexImage);
  item.OriValue = valueAt(model.DefaultValue, item.defaultScale);
  item.speedUpgrade = valueAt(model.speedDefault, item.defaultScale);
  for (int i = 0; i < propertyCount; ++i) {
    // Draws are independent, so an item can hold the same property twice, each time with a quality
    // of its own.
    const int property = random.range(0, static_cast<int>(model.value.size()));
    const Span& limits = model.value.at(static_cast<std::size_t>(property)).LimitValue;
    item.indexProperties.push_back(property);
    item.valueProperties.push_back(valueAt(limits, rollQuality()));
  }
}

std::optional<ModelRange> dropModels(core::Mode mode, int level, Rarity rarity) {
  if (mode == core::Mode::easy) return ModelRange{0, 3};
  if (level > core::levelsPerMode) return std::nullopt;

  // Each world of each mode starts one model higher, and the two hardest modes share theirs. A rarer item has
  // fewer models above that to be.
  constexpr int bestDrop = 10;
  const int step = std::min(static_cast<int>(mode), static_cast<int>(core::Mode::god)) - 1;
  const int lowest = step * core::worldsPerMode + core::Level{mode, std::max(level, 1)}.world();
  const int narrowing = rarity.code == rarity::legend ? 2 : rarity.code == rarity::epic ? 1 : 0;
  // From a lowest model of 8 the cap makes the top 10 instead of 11, so Rare gets 8 to 10, Epic 8
  // to 9 and Legend just 8.
  return ModelRange{lowest, std::min(lowest + 3, bestDrop) - narrowing};
}

}  // namespace equipment
