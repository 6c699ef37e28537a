/*
 * Carries the player's progress between the settings store, a `PlayerInfoSave` and JSON text.
 * `forEachField` is the one list of fields, and the four public functions each walk it with a
 * visitor of their own: `readProgress` and `writeProgress` copy between store and record through
 * `FromStore` and `ToStore`, while `progressToJson` and `progressFromJson` go between record and
 * text. Overloads on the types of field and key choose how a member is handled, down through
 * nested lists. A text is checked whole before a record is returned, so a caller never gets half a
 * record to write to the store.
 */
#include "core/progress_record.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/keys.hpp"
#include "engine/base/log.hpp"

namespace core {
namespace {

using platform::Key;
using platform::Settings;
using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

/// A key that is copied into the record and never back.
struct ReadOnlyKey {
  // The wrapper exists for its type: it selects the overloads of `copy` that treat such a key
  // differently in the two directions.
  Key<int> key;
};

// The keys of a list are a function of the index.

auto chestKeys(Mode mode) {
  // Counts through the thresholds of one world before going on to the next: index 4 is world 4 / 3
  // = 1 and threshold `chestThresholds[1]` = 20.
  return [mode](int index) {
    constexpr int perWorld = chestThresholds.size();
    return keys::chestClaimed(mode, index / perWorld, chestThresholds[index % perWorld]);
  };
}
auto starCountKeys(Mode mode) {
  // Lists count from 0 and levels from 1, so index 0 is the key of level 1.
  return [mode](int level) { return keys::countStar(mode, level + 1); };
}
// Needs two indices, one at a time: the first gives a function for that level's stars, the second
// gives the key. In normal, 4 and then 0 lead to "countStarmapnormal5-1".
auto starFlagKeys(Mode mode) {
  return
      [mode](int level) { return [=](int star) { return keys::countStarmap(mode, level + 1, star + 1); }; };
}
Key<int> dayKey(int day) { return keys::CollectDay(day + 1); }

/// Whether a copy may lack a member. A load writes every field over its keys, so a copy without the level,
/// the name, the unlocks, the gear, the currencies or the stars would take them from the device. Dates,
/// calendars, claimed flags and the level last chosen start afresh when they are missing, as on a new device,
/// which loses the player nothing; and so a copy from before such a member was added still loads.
enum class Need { required, defaulted };
using enum Need;

/// The one table of the record: each field with its JSON name, its keys and whether a copy must have it, in
/// the order of the JSON.
void forEachField(auto& record, auto visit) {
  // The visitor gets the field by reference, const when the record is const, so the same table
  // serves reading and writing. A new field needs one line here; `defaulted` is what lets texts
  // written before it still load.
  visit("levelnv", record.levelnv, keys::levelnv, required);
  visit("skill1", record.skill1, keys::skill1, required);
  visit("skill2", record.skill2, keys::skill2, required);
  visit("skill3", record.skill3, keys::skill3, required);
  visit("Passiveskill1", record.Passiveskill1, keys::Passiveskill1, required);
  visit("Passiveskill2", record.Passiveskill2, keys::Passiveskill2, required);
  visit("Passiveskill3", record.Passiveskill3, keys::Passiveskill3, required);
  visit("Passiveskill5", record.Passiveskill5, keys::Passiveskill5, required);
  visit("attack1", record.attack1, keys::attack1, required);
  visit("indexweapon", record.indexweapon, keys::indexweapon, required);
  visit("indexhelmet", record.indexhelmet, keys::indexhelmet, required);
  visit("indexbody", record.indexbody, keys::indexbody, required);
  visit("ulattack1", record.ulattack1, keys::ulattack1, required);
  visit("ulskill1", record.ulskill1, keys::ulskill1, required);
  visit("ulskill2", record.ulskill2, keys::ulskill2, required);
  visit("ulskill3", record.ulskill3, keys::ulskill3, required);
  visit("ulPassiveskill1", record.ulPassiveskill1, keys::ulPassiveskill1, required);
  visit("ulPassiveskill2", record.ulPassiveskill2, keys::ulPassiveskill2, required);
  visit("ulPassiveskill3", record.ulPassiveskill3, keys::ulPassiveskill3, required);
  visit("ulPassiveskill5", record.ulPassiveskill5, keys::ulPassiveskill5, required);
  visit("unlocklevelnormal", record.unlocklevelnormal, keys::unlocklevelnormal, required);
  visit("unlockleveleasy", record.unlockleveleasy, keys::unlockleveleasy, required);
  visit("unlocklevelhard", record.unlocklevelhard, keys::unlocklevelhard, required);
  visit("unlocklevelgod", record.unlocklevelgod, keys::unlocklevelgod, required);
  // The JSON name and the store's key differ here, as they do for "timedailybonus" and "time7day".
  // Both are stored spellings, so changing either would cut off what was saved under it.
  visit("unlockhellgate", record.unlockhellgate, keys::unlocklevelhellgate, required);
  visit("remove_ads", record.remove_ads, keys::remove_ads, required);
  visit("currentvip", record.currentvip, keys::currentvip, required);
  visit("powerupAttack", record.powerupAttack, keys::powerupAttack, required);
  visit("powerupDefense", record.powerupDefense, keys::powerupDefense, required);
  visit("powerupHealths", record.powerupHealths, keys::powerupHealths, required);
  visit("autoplay", record.autoplay, keys::autoplay, required);
  visit("indexwing", record.indexwing, keys::indexwing, required);
  visit("get7day", record.get7day, keys::get7day, defaulted);
  visit("count7day", record.count7day, keys::count7day, defaulted);
  visit("skillpoint", record.skillpoint, keys::skillpoint, required);
  visit("countspin", record.countspin, keys::countspin, required);
  visit("name", record.name, keys::name, required);
  // The gear lists travel as the text the store holds. They are JSON themselves, but here they are
  // only checked to be strings; the same goes for "datatower".
  visit("listweapon", record.listweapon, keys::listweapon, required);
  visit("listhelmet", record.listhelmet, keys::listhelmet, required);
  visit("listbody", record.listbody, keys::listbody, required);
  visit("listring", record.listring, keys::listring, required);
  visit("listwing", record.listwing, keys::listwing, required);
  visit("timeendvip", record.timeendvip, keys::timeendvip, required);
  visit("getvipdaily", record.getvipdaily, keys::getvipdaily, defaulted);
  visit("selectmap", record.selectmap, keys::selectmap, defaulted);
  visit("timedailybonus", record.timedailybonus, keys::dailybonus, defaulted);
  visit("datatower", record.datatower, keys::datatower, required);
  visit("time7day", record.time7day, keys::timelogin7days, defaulted);
  visit("gold", record.gold, keys::gold, required);
  visit("gem", record.gem, keys::gem, required);
  visit("attack1value", record.attack1value, keys::attack1value, required);
  visit("skill1value", record.skill1value, keys::skill1value, required);
  visit("skill2value", record.skill2value, keys::skill2value, required);
  visit("skill3value", record.skill3value, keys::skill3value, required);
  visit("Passiveskill1value", record.Passiveskill1value, keys::Passiveskill1value, required);
  visit("Passiveskill2value", record.Passiveskill2value, keys::Passiveskill2value, required);
  visit("Passiveskill3value", record.Passiveskill3value, keys::Passiveskill3value, required);
  visit("attacks", record.attacks, keys::attacks, required);
  visit("shields", record.shields, keys::shields, required);
  visit("healths", record.healths, keys::healths, required);
  visit("critdamage", record.critdamage, keys::critdamage, required);
  visit("timeplayed", record.timeplayed, keys::timeplayed, required);
  visit("enemykilled", record.enemykilled, keys::enemykilled, required);
  visit("MaxCritDamage", record.MaxCritDamage, keys::MaxCritDamage, required);
  visit("exp", record.exp, keys::exp, required);
  // The chest flags are one flat list per mode, which `chestKeys` spreads over worlds and
  // thresholds.
  visit("stareasymap", record.stareasymap, chestKeys(Mode::easy), defaulted);
  visit("starnormal", record.starnormal, chestKeys(Mode::normal), defaulted);
  visit("starhard", record.starhard, chestKeys(Mode::hard), defaulted);
  visit("stargod", record.stargod, chestKeys(Mode::god), defaulted);
  visit("starhellgate", record.starhellgate, chestKeys(Mode::hellgate), defaulted);
  visit("countStareasy", record.countStareasy, starCountKeys(Mode::easy), required);
  visit("countStarnormal", record.countStarnormal, starCountKeys(Mode::normal), required);
  visit("countStarhard", record.countStarhard, starCountKeys(Mode::hard), required);
  visit("countStargod", record.countStargod, starCountKeys(Mode::god), required);
  visit("countstarhellgate", record.countstarhellgate, starCountKeys(Mode::hellgate), required);
  // Two levels deep, by level and then by star, to match the nested function from `starFlagKeys`.
  visit("countStarmapeasy", record.countStarmapeasy, starFlagKeys(Mode::easy), required);
  visit("countStarmapnormal", record.countStarmapnormal, starFlagKeys(Mode::normal), required);
  visit("countStarmaphard", record.countStarmaphard, starFlagKeys(Mode::hard), required);
  visit("countStarmapgod", record.countStarmapgod, starFlagKeys(Mode::god), required);
  visit("countStarmaphellgate", record.countStarmaphellgate, starFlagKeys(Mode::hellgate), required);
  visit("collectDay", record.collectDay, dayKey, defaulted);
  // These three go into the record and its JSON, but a load leaves the device's own values alone.
  visit("rewardCorvel", record.rewardCorvel, ReadOnlyKey{keys::ratecorvel}, defaulted);
  visit("rewardBrastel", record.rewardBrastel, ReadOnlyKey{keys::reatebrastel}, defaulted);
  visit("rewardedFennick", record.rewardedFennick, ReadOnlyKey{keys::ratefennick}, defaulted);
  visit("getdaily", record.getdaily, keys::getdaily, defaulted);
}

/// Copies a field from its keys.
struct FromStore {
  const Settings& settings;

  // T is deduced from the field and the key together, so a field whose type differs from its key's
  // does not compile.
  template <class T>
  void copy(T& value, const Key<T>& key) const {
    value = settings.get(key);
  }
  // Reading ignores the wrapper, so the value gets into the record like any other.
  void copy(int& value, const ReadOnlyKey& readOnly) const { copy(value, readOnly.key); }
  void copy(Starlevel& stars, const auto& keyAt) const { copy(stars.a, keyAt); }
  template <class T, std::size_t size>
  void copy(std::array<T, size>& list, const auto& keyAt) const {
    // `keyAt` yields a key for a plain element, and another function for an element that is itself
    // a list. The overloads then recurse until they reach a key.
    for (int index = 0; T & element : list) copy(element, keyAt(index++));
  }
};

/// Copies a field to its keys.
struct ToStore {
  Settings& settings;

  template <class T>
  void copy(const T& value, const Key<T>& key) const {
    settings.set(key, value);
  }
  // Deliberately empty: whatever the record holds, the stored value stays.
  void copy(int, const ReadOnlyKey&) const {}
  void copy(const Starlevel& stars, const auto& keyAt) const { copy(stars.a, keyAt); }
  template <class T, std::size_t size>
  void copy(const std::array<T, size>& list, const auto& keyAt) const {
    // Writes every element, unset ones too, so flags that the store had and the record lacks are
    // overwritten rather than merged.
    for (int index = 0; const T& element : list) copy(element, keyAt(index++));
  }
};

// Each of these fills a field from its JSON member, and tells whether the member has the field's type.

bool decode(const Json& member, int& value) {
  // Refuses 3.0 as well as "3": the member must be written as an integer.
  if (!member.is_number_integer()) return false;
  value = member.get<int>();
  // The conversion to int may wrap, and the comparison finds that out: 4294967297 becomes 1, which
  // differs from the member's value as a double. A double holds every 32-bit int exactly, so no
  // fitting value is refused.
  return value == member.get<double>();
}

bool decode(const Json& member, float& value) {
  // Whole numbers pass too, so a gold of 50 need not be written as 50.0.
  if (!member.is_number()) return false;
  value = member.get<float>();
  // A number beyond the range of float, such as 1e39, becomes infinite and is refused here.
  return std::isfinite(value);
}

bool decode(const Json& member, std::string& value) {
  if (!member.is_string()) return false;
  value = member.get<std::string>();
  return true;
}

// Declared ahead so that the list decoder below can also take lists of `Starlevel`, whose own
// decoder calls the list one in turn.
bool decode(const Json& member, Starlevel& stars);

template <class T, std::size_t size>
bool decode(const Json& member, std::array<T, size>& list) {
  // The length must match exactly; a list that is too short is not padded, nor a longer one cut.
  if (!member.is_array() || member.size() != size) return false;
  for (std::size_t index = 0; index < size; ++index) {
    // May leave the list partly filled, which does no harm because `progressFromJson` then drops
    // the whole record.
    if (!decode(member[index], list[index])) return false;
  }
  return true;
}

bool decode(const Json& member, Starlevel& stars) {
  // An object without "a" passes and leaves the stars at their defaults, while an "a" of the wrong
  // shape is refused.
  return member.is_object() && (!member.contains("a") || decode(member["a"], stars.a));
}

}  // namespace

/// Found by the JSON library.
static void to_json(OrderedJson& json, const Starlevel& stars) { json["a"] = stars.a; }

PlayerInfoSave readProgress(const Settings& settings) {
  PlayerInfoSave record;
  forEachField(
      record, [&](const char*, auto& value, const auto& key, Need) { FromStore{settings}.copy(value, key); });
  return record;
}

// Overwrites the keys of all fields but the read-only ones, so the record should be a complete
// one, from `readProgress` or `progressFromJson`. It does not flush the store itself.
void writeProgress(Settings& settings, const PlayerInfoSave& record) {
  forEachField(record,
               [&](const char*, auto& value, const auto& key, Need) { ToStore{settings}.copy(value, key); });
  // Has to follow the loop, which has just stored the empty text under this key. Afterwards the
  // key is absent, not present and empty.
  if (record.timedailybonus.empty()) settings.erase(keys::dailybonus);
}

std::string progressToJson(const PlayerInfoSave& record) {
  // The ordered type keeps the members in the order of the table; the plain one would sort them by
  // name.
  OrderedJson json;
  forEachField(record, [&](const char* name, auto& value, const auto&, Need) { json[name] = value; });
  // Gives a single line and leaves non-ASCII letters as they are. Bytes that are not valid UTF-8,
  // as a stored text might hold, are replaced instead of making the call throw.
  return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<PlayerInfoSave> progressFromJson(std::string_view text) {
  // With exceptions off, text that does not parse gives a discarded value, which is no object and
  // so is refused by the next line.
  const Json json = Json::parse(text, nullptr, false);
  // An empty `fault` means that nothing is wrong so far; it serves as both the flag and the
  // message.
  std::string fault = json.is_object() ? "" : "it is no JSON object";
  PlayerInfoSave record;
  forEachField(record, [&](const char* name, auto& value, const auto&, Need need) {
    // The walk cannot be left early, so after the first fault the remaining fields are passed over
    // and that fault is the one logged.
    if (!fault.empty()) return;
    if (json.contains(name)) {
      // `Need` only excuses absence. A defaulted member that is there but has the wrong type, such
      // as a null, still refuses the record. `json` is const, so it may be indexed only after
      // `contains` has found the name.
      if (!decode(json[name], value)) fault = fmt::format("its {} is malformed", name);
    } else if (need == required) {
      fault = fmt::format("it has no {}", name);
    }
  });
  // Defaulted members that were missing keep the values that a new `PlayerInfoSave` starts with.
  if (fault.empty()) return record;
  engine::log::warning("A progress record was refused: {}", fault);
  return std::nullopt;
}

}  // namespace core
