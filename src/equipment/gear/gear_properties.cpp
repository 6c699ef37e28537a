/*
 * Says what an item's numbers mean: which total its main stat and each property feed, and how a
 * property reads on screen. An item stores a property as an index and a value at the same place of
 * two lists. `propertyAt` turns that index into a row of the kind's table, and both `addToTotals`
 * and `propertyText` go through it, so they agree on which places count. The kind comes from the
 * caller, not from the item's `TypeGear`.
 */
#include "equipment/gear/gear_properties.hpp"

#include <fmt/core.h>

#include <span>

#include "core/numbers.hpp"

namespace equipment {
namespace {

using Totals = ReturnValueGearChar;

struct Property {
  float Totals::*total;  ///< Null for `TimeBonus`, which counts whole seconds.
  const char* text;      ///< With places for the value and the two ends of its span.
};

// A row's position is the index kept in stored items, so new rows belong at the end: inserting or
// moving one would change what existing items do. The catalogue's spans are looked up by the same
// index.
constexpr Property weaponProperties[]{
    {&Totals::Damage, "Damage: {}<color=green> ({}-{})  </color>"},
    {&Totals::PerDamage, "Damage: {} %  <color=green > ({}-{} %)</color>"},
    {&Totals::PerCrit, "Crits Chance: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::DamageCrit, "Crits Damage: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::Healing, "Life on hit: {}<color=green> ({}-{})</color>"},
    {&Totals::DamageSkill, "Skill Damage: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::DamageAfterSkill, "Damage After Skill: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::DamageCombo, "Damage After Attack: {} %  <color=green> ({}-{} %)  </color> (max: 15 stacks)"},
    {&Totals::CoolDown, "CoolDown: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::DamageBoss, "Damage Boss: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::Gold, "Increase Gold: {} %  <color=green> ({}-{} % ) </color>"},
};
// The same totals in the same order as for the body; only the spacing of the texts differs.
constexpr Property helmetProperties[]{
    {&Totals::PerHealth, "Health: {} %  <color=green> ({}-{} % ) </color>"},
    {&Totals::Heal, "Health: {}<color=green> ({}-{})</color>"},
    {&Totals::PerAmor, "Armor: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::Amor, "Armor: {} <color=green> ({}-{})</color>"},
    {&Totals::Gold, "Increase Gold: {} % <color=green> ({}-{} %)</color>"},
};
constexpr Property bodyProperties[]{
    {&Totals::PerHealth, "Health: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::Heal, "Health: {}<color=green> ({}-{})</color>"},
    {&Totals::PerAmor, "Armor: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::Amor, "Armor: {} <color=green> ({}-{})  </color>"},
    {&Totals::Gold, "Increase Gold: {} % <color=green> ({}-{} %)</color>"},
};
// Shared by rings and wings, so a change here affects both. Index 3 is the one row without a float
// total.
constexpr Property ringAndWingProperties[]{
    {&Totals::PerCrit, "Crits Chance: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::DamageCrit, "Crits Damage: {} %  <color=green> ({}-{} %)  </color>"},
    {&Totals::Gold, "Increase Gold: {} % <color=green> ({}-{} %)</color>"},
    {nullptr, "Increase Time: {}s <color=green> ({}-{}s)  </color>"},
    {&Totals::Heal, "Health: {}<color=green> ({}-{})  </color>"},
    {&Totals::PerHealth, "Health: {} %  <color=green> ({}-{} %)</color>"},
    {&Totals::Amor, "Armor: {}<color=green> ({}-{})  </color>"},
    {&Totals::PerAmor, "Armor: {} % <color=green> ({}-{} %)  </color>"},
    {&Totals::Exp, "EXP: {}% <color=green> ({}-{}%)  </color>"},
};

struct KindStats {
  std::string_view label;
  // Receives the item's `mainStat`, apart from what its properties add.
  float Totals::*mainTotal;
  std::span<const Property> properties;

  // Takes any index, negative ones included, and answers null for those outside the table, so
  // indices from stored records need no check beforehand.
  const Property* find(int index) const {
    return index >= 0 && index < std::ssize(properties) ? &properties[static_cast<std::size_t>(index)]
                                                        : nullptr;
  }
};

const KindStats& statsOf(int kind) {
  // Ordered by the number of the kind. Weapon and wing both feed `Damage`, while a ring's main
  // stat goes to `DamageCritD`, a different total from the `DamageCrit` that property 1 of rings
  // and wings feeds.
  static constexpr PerKind<KindStats> table{{{"Attack", &Totals::Damage, weaponProperties},
                                             {"Health", &Totals::Heal, helmetProperties},
                                             {"Armor", &Totals::Amor, bodyProperties},
                                             {"Crit Damage", &Totals::DamageCritD, ringAndWingProperties},
                                             {"Damage", &Totals::Damage, ringAndWingProperties}}};
  return table.at(static_cast<std::size_t>(kind));
}

/// The property at a place of an item's list; none when its kind has no such property or no value stands
/// beside it. Stored records are kept as they came, and such a place counts for nothing.
const Property* propertyAt(int kind, const GearBase& item, std::size_t place) {
  // The two lists are read from storage separately and may differ in length: with indices 0 and 3
  // but the single value 5, place 0 counts and place 1 doesn't.
  const bool paired = place < item.indexProperties.size() && place < item.valueProperties.size();
  return paired ? statsOf(kind).find(item.indexProperties[place]) : nullptr;
}

}  // namespace

void addToTotals(ReturnValueGearChar& totals, int kind, const GearBase& item) {
  // Totals are added to, never reset, so several items can go into the same one. A weapon with a
  // main stat of 20 and a property 0 worth 5 raises `Damage` by 25.
  totals.*statsOf(kind).mainTotal += item.mainStat();
  for (std::size_t place = 0; place < item.indexProperties.size(); ++place) {
    const Property* property = propertyAt(kind, item, place);
    if (!property) continue;
    const float value = item.valueProperties[place];
    if (property->total) {
      // `->` binds tighter than `.*`, so this picks the member of `totals` that the row points to.
      totals.*property->total += value;
    } else {
      // Each value is cut to whole seconds before it is added: two items of 2.7 seconds give 2 + 2
      // = 4, not 5.
      totals.TimeBonus = core::truncate(static_cast<double>(totals.TimeBonus) + core::truncate(value));
    }
  }
}

std::string propertyText(int kind, const GearBase& item, std::size_t place,
                         const ListValueGearProperties& values) {
  const Property* property = propertyAt(kind, item, place);
  // The span belongs to the item's own model, so the same property can show different ends on two
  // models. Without a span the line stays empty.
  const Span* span = property ? values.span(kind, item.indexImage, item.indexProperties[place]) : nullptr;
  if (!span) return {};
  // The pattern is only known at run time, so the compiler can't check it: a row with more than
  // three places would throw here.
  return fmt::format(fmt::runtime(property->text), core::numberText(item.valueProperties[place]),
                     core::numberText((*span)[0]), core::numberText((*span)[1]));
}

std::string_view mainStatLabel(int kind) { return statsOf(kind).label; }

}  // namespace equipment
