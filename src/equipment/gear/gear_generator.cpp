/*
 * Makes new items and looks up the names and icons of their models. A new item starts with little
 * more than its kind; the makers choose a rarity and a range of models, and `rollGear` fills in
 * the rest from the scene's value lists and the world's random source. The value, name and icon
 * lists are all indexed by the same model number, which `onLoad` checks before any lookup relies
 * on it. The static methods need no instance, since they work on items they are given or on the
 * owned lists.
 */
#include "equipment/gear/gear_generator.hpp"

#include <algorithm>

#include "equipment/gear/gear_properties.hpp"
#include "equipment/gear/gear_rolls.hpp"

namespace equipment {
namespace {

// The kind has to be set before `rollGear` runs, because that picks the model's values by
// `TypeGear`.
Gear bareItem(int kind) {
  Gear item = std::make_shared<GearBase>();
  item->TypeGear = kind;
  return item;
}

}  // namespace

REGISTER_COMPONENT(CreateGearControl);

void CreateGearControl::describe(engine::Type<CreateGearControl>& type) {
  using C = CreateGearControl;
  type.field("value", &C::value);
  type.field("ListNameWeapon", &C::ListNameWeapon).field("ListImgWeapon", &C::ListImgWeapon);
  type.field("ListNameHelmet", &C::ListNameHelmet).field("ListImgHelmet", &C::ListImgHelmet);
  type.field("ListNameBody", &C::ListNameBody).field("ListImgBody", &C::ListImgBody);
  type.field("ListNameRing", &C::ListNameRing).field("ListImgRing", &C::ListImgRing);
  type.field("ListNameWing", &C::ListNameWing).field("ListImgWing", &C::ListImgWing);
}

void CreateGearControl::onLoad() {
  for (const int kind : kind::all) {
    // Missing values count as zero models, so they end in the same error as an empty list.
    const std::size_t models = value ? value->models(kind).size() : 0;
    if (models == 0 || names(kind).size() != models || icons(kind).size() != models) {
      throw engine::ContentError(object().path() + ": every gear model needs values, a name and an icon");
    }
  }
}

void CreateGearControl::onCreate() {
  Instance = this;
  // The title loads the lists, but tools and tests may open a scene without passing it.
  if (!AddGearControl::loaded()) AddGearControl::Init(world());
}

Gear CreateGearControl::CreateGear(int imageIndex, int typeGear, int rndValue, int level) const {
  Gear item = bareItem(typeGear);
  item->levelGear = level;
  // `anyRarity` is 101, beyond the 0 to 99 that `rollRarity` draws, so it can't be mistaken for a
  // roll.
  const Rarity rarity = rndValue == anyRarity ? rollRarity(random()) : rarityOfRoll(rndValue);
  // A range whose two ends are equal leaves `rollModel` only that one model to return.
  rollGear(*item, rarity, {imageIndex, imageIndex}, *value, random());
  return item;
}

Gear CreateGearControl::createDrop(int kind, std::string_view modemap, int indexmap) const {
  const std::optional<core::Mode> mode = core::parseMode(modemap);
  if (!mode) return nullptr;
  Gear item = bareItem(kind);
  // On easy the rarity isn't left to chance: the fixed roll of 70 stands in for a draw.
  const Rarity rarity = mode == core::Mode::easy ? rarityOfRoll(rareRoll) : rollRarity(random());
  if (const auto models = dropModels(*mode, indexmap, rarity))
    rollGear(*item, rarity, *models, *value, random());
  return item;
}

void CreateGearControl::CaculatorGear(GearBase& g, float typeRate, int indeximg1, int indeximg2,
                                      float scalevl1, float scalevl2) const {
  // The rolled properties are added after those that `g` already holds, so `g` should come with
  // empty lists.
  rollGear(g, {typeRate, {scalevl1, scalevl2}}, {indeximg1, indeximg2}, *value, random());
}

const CreateGearControl::Names& CreateGearControl::names(int kind) const {
  // The order must follow the numbers of the kinds, as the kind is the index; `at` throws for a
  // number past the end.
  const std::array lists{&ListNameWeapon, &ListNameHelmet, &ListNameBody, &ListNameRing, &ListNameWing};
  return *lists.at(static_cast<std::size_t>(kind));
}

const CreateGearControl::Icons& CreateGearControl::icons(int kind) const {
  const std::array lists{&ListImgWeapon, &ListImgHelmet, &ListImgBody, &ListImgRing, &ListImgWing};
  return *lists.at(static_cast<std::size_t>(kind));
}

const std::string& CreateGearControl::nameOf(int kind, int model) const {
  return names(kind).at(static_cast<std::size_t>(model));
}

const engine::Sprite* CreateGearControl::iconOf(int kind, int model) const {
  return icons(kind).at(static_cast<std::size_t>(model));
}

std::string CreateGearControl::propertyLine(int kind, const GearBase& g, int index) const {
  return propertyText(kind, g, static_cast<std::size_t>(index), *value);
}

ReturnValueGearChar CreateGearControl::getValueGear(const Gear& gWeapon, const Gear& gHelmet,
                                                    const Gear& gBody, const Gear& gRing, const Gear& gWing) {
  ReturnValueGearChar totals;
  int kind = kind::weapon;
  // The place of an argument decides its kind, not the item's `TypeGear`. The count also moves on
  // past an empty place, so a ring is still read as a ring when no helmet is worn.
  for (const Gear& item : {gWeapon, gHelmet, gBody, gRing, gWing}) {
    if (item) addToTotals(totals, kind, *item);
    ++kind;
  }
  return totals;
}

bool CreateGearControl::ownsPiece(int kind, int set) {
  return std::ranges::any_of(AddGearControl::owned(kind),
                             [&](const Gear& item) { return item->set() == set; });
}

}  // namespace equipment
