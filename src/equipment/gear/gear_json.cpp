/*
 * Turns lists of gear into JSON text and back. Both directions walk the same member list in
 * `forEachMember`, so what is written and what is read can't drift apart. Writing passes each
 * member through `encode`; reading checks its type and range in `decode` before taking it. One bad
 * member costs its whole item but not the rest of the list, and the caller learns of it through
 * `damaged`.
 */
#include "equipment/gear/gear_json.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/numbers.hpp"
#include "engine/content/value.hpp"

namespace equipment {
namespace {

using Json = nlohmann::ordered_json;

/// Visits the members in their stored order.
void forEachMember(auto& item, auto visit) {
  // These names are the stored keys. Renaming one makes older records seem to lack that member,
  // which then silently keeps its default.
  visit("idGear", item.idGear);
  visit("indexProperties", item.indexProperties);
  visit("valueProperties", item.valueProperties);
  visit("indexSoul", item.indexSoul);
  visit("valueSoul", item.valueSoul);
  visit("TypeGear", item.TypeGear);
  visit("levelGear", item.levelGear);
  visit("indexImage", item.indexImage);
  visit("OriValue", item.OriValue);
  visit("valueUpgrade", item.valueUpgrade);
  visit("speedUpgrade", item.speedUpgrade);
  visit("defaultScale", item.defaultScale);
  visit("TypeRate", item.TypeRate);
  visit("isSelect", item.isSelect);
  visit("isSell", item.isSell);
  visit("isLock", item.isLock);
}

template <class T>
Json encode(const T& value) {
  if constexpr (std::same_as<T, float>) {
    // By way of its shortest text, or 12.34 would be stored as 12.34000015258789.
    return engine::parseNumber(core::numberText(value)).value_or(0.0);
  } else if constexpr (std::same_as<T, std::vector<float>>) {
    Json list = Json::array();
    for (const float number : value) list.push_back(encode(number));
    return list;
  } else {
    return value;
  }
}

template <class T>
bool decode(const Json& member, T& value) {
  if constexpr (std::same_as<T, bool>) {
    if (!member.is_boolean()) return false;
  } else if constexpr (std::same_as<T, std::string>) {
    if (!member.is_string()) return false;
  } else {
    // An integer member refuses 3.0, while a float member also takes a plain 3.
    const bool fitsType = std::integral<T> ? member.is_number_integer() : member.is_number();
    // The conversion below doesn't check the range itself, so 3000000000 for a 32-bit int is
    // turned down here.
    if (!fitsType || std::abs(member.get<double>()) > std::numeric_limits<T>::max()) return false;
  }
  value = member.get<T>();
  return true;
}

template <class T>
bool decode(const Json& member, std::vector<T>& list) {
  // Each entry is decoded straight into a new element at the end. After a failure the list is left
  // half filled, which does no harm as `decodeItem` then drops the item.
  return member.is_array() &&
         std::ranges::all_of(member, [&](const Json& entry) { return decode(entry, list.emplace_back()); });
}

Gear decodeItem(const Json& record) {
  Gear item = std::make_shared<GearBase>();
  bool sound = record.is_object();
  forEachMember(*item, [&](const char* name, auto& value) {
    // `contains` is false for anything but an object, so a record that is a number or a list is
    // never indexed.
    if (record.contains(name) && !decode(record[name], value)) sound = false;
  });
  return sound ? item : nullptr;
}

}  // namespace

std::string gearListToJson(std::string_view listName, const std::vector<Gear>& items) {
  Json records = Json::array();
  for (const Gear& item : items) {
    Json& record = records.emplace_back();
    // No entry of `items` may be null, since each is dereferenced here.
    forEachMember(*item, [&](const char* name, const auto& value) { record[name] = encode(value); });
  }
  return Json{{std::string(listName), records}}.dump();
}

ParsedGearList gearListFromJson(std::string_view listName, std::string_view text) {
  // With exceptions turned off, unreadable text gives a discarded value, in which `find` finds
  // nothing. Bad text and a missing list thus meet in the same check below.
  const Json json = Json::parse(text, nullptr, false);
  const auto records = json.find(std::string(listName));
  if (records == json.end() || !records->is_array()) return {{}, true};
  ParsedGearList parsed;
  for (const Json& record : *records) {
    if (Gear item = decodeItem(record)) {
      parsed.items.push_back(std::move(item));
    } else {
      parsed.damaged = true;
    }
  }
  return parsed;
}

}  // namespace equipment
