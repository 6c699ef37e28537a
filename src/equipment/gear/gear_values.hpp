#pragma once

#include <array>
#include <vector>

#include "equipment/gear/gear.hpp"

namespace engine {
template <class T>
class Type;
}

// The gear value asset: the spans within which items are rolled.
namespace equipment {

/// The lowest and the highest value.
using Span = std::array<float, 2>;

/// One property kind of one model.
struct ValueGearBase {
  static void describe(engine::Type<ValueGearBase>& type);

  Span LimitValue{};
};

/// One model.
struct ListValueGear {
  static void describe(engine::Type<ListValueGear>& type);

  Span DefaultValue{};               ///< The main stat.
  Span speedDefault{};               ///< Its gain for each upgrade level.
  std::vector<ValueGearBase> value;  ///< The properties that it can roll, by property kind.
};

/// Every model of every kind.
struct ListValueGearProperties {
  static constexpr const char* path = "data/gear/values";
  static void describe(engine::Type<ListValueGearProperties>& type);

  const std::vector<ListValueGear>& models(int kind) const;
  /// Throws for a model that is not there.
  const ListValueGear& model(int kind, int index) const;
  /// Whether an item's kind and model are known, without which it has no name, icon or look. Its properties
  /// need not be: one that its kind does not have counts for nothing.
  bool covers(const GearBase& item) const;
  /// The span of a property of a model; none for a model or property that is not there.
  const Span* span(int kind, int model, int property) const;

  std::vector<ListValueGear> weapon, helmet, body, ring, wing;
};

}  // namespace equipment
