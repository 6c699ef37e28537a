/*
 * Names the fields of the gear value asset for the content loader, and looks up models and spans
 * by kind, model index and property kind. `covers` and `span` test their indices and answer false
 * or null, whereas `models` and `model` throw on a bad one.
 */
#include "equipment/gear/gear_values.hpp"

#include "engine/content/type.hpp"

namespace equipment {
namespace {

bool within(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

}  // namespace

void ValueGearBase::describe(engine::Type<ValueGearBase>& type) {
  type.field("LimitValue", &ValueGearBase::LimitValue);
}

void ListValueGear::describe(engine::Type<ListValueGear>& type) {
  type.field("DefaultValue", &ListValueGear::DefaultValue)
      .field("speedDefault", &ListValueGear::speedDefault);
  type.field("value", &ListValueGear::value);
}

void ListValueGearProperties::describe(engine::Type<ListValueGearProperties>& type) {
  using L = ListValueGearProperties;
  type.field("weapon", &L::weapon).field("helmet", &L::helmet).field("body", &L::body);
  type.field("ring", &L::ring).field("wing", &L::wing);
}

// The kind is the index, so the array must keep the order of the kind numbers. A negative kind
// turns into a huge index, which `at` refuses too.
const std::vector<ListValueGear>& ListValueGearProperties::models(int kind) const {
  return *std::array{&weapon, &helmet, &body, &ring, &wing}.at(static_cast<std::size_t>(kind));
}

const ListValueGear& ListValueGearProperties::model(int kind, int index) const {
  return models(kind).at(static_cast<std::size_t>(index));
}

bool ListValueGearProperties::covers(const GearBase& item) const {
  return kind::exists(item.TypeGear) && within(item.indexImage, models(item.TypeGear));
}

// The kind is tested first because `models` throws on an unknown one. The pointer leads into the
// asset's own vector.
const Span* ListValueGearProperties::span(int kind, int index, int property) const {
  if (!kind::exists(kind) || !within(index, models(kind))) return nullptr;
  const auto& properties = model(kind, index).value;
  return within(property, properties) ? &properties[static_cast<std::size_t>(property)].LimitValue : nullptr;
}

}  // namespace equipment
