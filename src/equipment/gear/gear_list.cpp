/*
 * Keeps the owned items of one kind in memory and in the settings. `load` reads the stored text,
 * drops what the catalogue doesn't cover and repairs the stored look; the changing methods edit
 * the items and end in `store`, which sorts, writes and flushes. Items are matched by `idGear`, so
 * ids have to be unique within a list. What is worn is held twice, as `isSelect` on the item and
 * as the look in the settings, and `wear` and `load` keep the two in step.
 */
#include "equipment/gear/gear_list.hpp"

#include <algorithm>

#include "core/dates.hpp"
#include "core/keys.hpp"
#include "engine/base/log.hpp"
#include "equipment/gear/gear_json.hpp"
#include "equipment/gear/gear_values.hpp"

namespace equipment {
namespace {

namespace keys = core::keys;

struct Storage {
  std::string_view word;  ///< What its ids start with.
  keys::StringKey list;
  // Null for a kind without a look, which `look` and `setLook` both test for.
  const keys::IntKey* look;
};

const Storage& storageOf(int kind) {
  static constexpr PerKind<Storage> table{{{"weapon", keys::listweapon, &keys::indexweapon},
                                           {"helmet", keys::listhelmet, &keys::indexhelmet},
                                           {"body", keys::listbody, &keys::indexbody},
                                           {"ring", keys::listring, nullptr},
                                           {"wing", keys::listwing, &keys::indexwing}}};
  return table.at(static_cast<std::size_t>(kind));
}

}  // namespace

// Settings and catalogue are held by reference and must outlive the list.
GearList::GearList(int kind, platform::Settings& settings, const ListValueGearProperties& catalogue)
    : kind_(kind), settings_(settings), catalogue_(catalogue) {
  load();
}

void GearList::load() {
  // A look that no model has would leave the game without a hero.
  if (const auto model = look(); model && (*model < 0 || *model >= std::ssize(catalogue_.models(kind_)))) {
    setLook(keys::nothingWorn);
  }
  const keys::StringKey& key = storageOf(kind_).list;
  const std::string text = settings_.get(key);
  items_.clear();
  // No stored text means an empty list, not a damaged one, so no backup is made.
  if (text.empty()) return;

  auto [items, damaged] = gearListFromJson(key.name(), text);
  // An item filed under the wrong kind is dropped too, since its model number would be looked up
  // among the wrong models.
  const auto unknown = std::erase_if(
      items, [&](const Gear& item) { return item->TypeGear != kind_ || !catalogue_.covers(*item); });
  items_ = std::move(items);
  sort();
  // When nothing was left out, the stored text stays as it is.
  if (!damaged && unknown == 0) return;

  const std::string backup = fmt::format("{}_backup", key.name());
  engine::log::warning("{} is damaged: {} items were read, and its text is kept as {}", key.name(),
                       items_.size(), backup);
  // This has to come before `store`, which overwrites the only other copy of the text.
  settings_.setString(backup, text);
  // The hero must not go on wearing what was lost, least of all a model that has no look.
  setLook(worn() ? worn()->indexImage : keys::nothingWorn);
  store();
}

Gear GearList::worn() const {
  // If several items are marked as worn, the first in sorted order counts.
  const auto found = std::ranges::find_if(items_, &GearBase::isSelect);
  return found == items_.end() ? nullptr : *found;
}

std::optional<int> GearList::look() const {
  const keys::IntKey* key = storageOf(kind_).look;
  return key ? std::optional(settings_.get(*key)) : std::nullopt;
}

void GearList::setLook(int model) {
  if (const keys::IntKey* key = storageOf(kind_).look) settings_.set(*key, model);
}

std::string GearList::freshId(platform::TimePoint now, std::string_view from) const {
  const auto [year, month, day, hour, minute, second] = core::calendarTime(now, core::Zone::utc);
  // The parts run together without separators, so different times can give the same digits: month
  // 1, day 11 and month 11, day 1 both read 111. The loop below settles such clashes.
  std::string digits =
      from.empty() ? fmt::format("{}{}{}{}{}{}", year, month, day, hour, minute, second) : std::string(from);
  while (!isFree(digits)) digits = std::to_string(std::stoll(digits) + 1);
  return fmt::format("{}{}", storageOf(kind_).word, digits);
}

bool GearList::isFree(std::string_view digits) const {
  const std::string id = fmt::format("{}{}", storageOf(kind_).word, digits);
  return std::ranges::find(items_, id, &GearBase::idGear) == items_.end();
}

bool GearList::add(const Gear& item, platform::TimePoint now) {
  if (full()) return false;
  // The caller's item itself gets the id and is then shared with the list, not copied.
  item->idGear = freshId(now);
  items_.push_back(item);
  store();
  return true;
}

void GearList::remove(const GearBase& item) {
  if (!item.isSelect && !item.isLock) {
    // The id is copied, since `item` may be one of those that go.
    std::erase_if(items_, [id = item.idGear](const Gear& owned) { return owned->idGear == id; });
  }
  store();
}

// Going by id rather than by pointer lets callers pass a copy of an owned item.
void GearList::forEachWithId(const GearBase& item, auto change) {
  for (const Gear& owned : items_) {
    if (owned->idGear == item.idGear) change(*owned);
  }
}

void GearList::wear(const GearBase* item, const GearBase* old) {
  // `old` must come off first: the other way round, its `setLook` would wipe the look of the new
  // item, and swapping an item for itself would leave it unworn.
  if (old) {
    forEachWithId(*old, [](GearBase& owned) { owned.isSelect = false; });
    setLook(keys::nothingWorn);
  }
  if (item) {
    forEachWithId(*item, [](GearBase& owned) { owned.isSelect = true; });
    setLook(item->indexImage);
  }
  store();
}

void GearList::copyLock(const GearBase& item) {
  forEachWithId(item, [&](GearBase& owned) { owned.isLock = item.isLock; });
  store();
}

void GearList::copyLevel(const GearBase& item) {
  forEachWithId(item, [&](GearBase& owned) {
    // Worked out anew from the level rather than added to, so repeated calls don't pile up: a
    // speed of 2.5 at level 4 gives 10 each time.
    owned.valueUpgrade = owned.speedUpgrade * static_cast<float>(item.levelGear);
    owned.levelGear = item.levelGear;
  });
  store();
}

void GearList::sort() {
  // Being stable, the sort leaves items that compare as equal in their former order.
  std::ranges::stable_sort(items_, [](const Gear& a, const Gear& b) { return a->CompareTo(*b) < 0; });
}

void GearList::store() {
  // Any change may move items, so a position in `items()` shouldn't be kept across one.
  sort();
  const keys::StringKey& key = storageOf(kind_).list;
  settings_.set(key, gearListToJson(key.name(), items_));
  settings_.flush();
}

}  // namespace equipment
