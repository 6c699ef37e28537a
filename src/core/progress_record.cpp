#include "core/progress_record.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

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
  Key<int> key;
};

// The keys of a list are a function of the index.

auto chestKeys(Mode mode) {
  return [mode](int index) {
    constexpr int perWorld = chestThresholds.size();
    return keys::chestClaimed(mode, index / perWorld, chestThresholds[index % perWorld]);
  };
}
auto starCountKeys(Mode mode) {
  return [mode](int level) { return keys::countStar(mode, level + 1); };
}
auto starFlagKeys(Mode mode) {
  return
      [mode](int level) { return [=](int star) { return keys::countStarmap(mode, level + 1, star + 1); }; };
}
Key<int> dayKey(int day) { return keys::CollectDay(day + 1); }

/// The one table of the record: each field with its JSON name and its keys, in the order of the JSON.
void forEachField(auto& record, auto visit) {
  visit("levelnv", record.levelnv, keys::levelnv);
  visit("skill1", record.skill1, keys::skill1);
  visit("skill2", record.skill2, keys::skill2);
  visit("skill3", record.skill3, keys::skill3);
  visit("Passiveskill1", record.Passiveskill1, keys::Passiveskill1);
  visit("Passiveskill2", record.Passiveskill2, keys::Passiveskill2);
  visit("Passiveskill3", record.Passiveskill3, keys::Passiveskill3);
  visit("Passiveskill5", record.Passiveskill5, keys::Passiveskill5);
  visit("attack1", record.attack1, keys::attack1);
  visit("indexweapon", record.indexweapon, keys::indexweapon);
  visit("indexhelmet", record.indexhelmet, keys::indexhelmet);
  visit("indexbody", record.indexbody, keys::indexbody);
  visit("ulattack1", record.ulattack1, keys::ulattack1);
  visit("ulskill1", record.ulskill1, keys::ulskill1);
  visit("ulskill2", record.ulskill2, keys::ulskill2);
  visit("ulskill3", record.ulskill3, keys::ulskill3);
  visit("ulPassiveskill1", record.ulPassiveskill1, keys::ulPassiveskill1);
  visit("ulPassiveskill2", record.ulPassiveskill2, keys::ulPassiveskill2);
  visit("ulPassiveskill3", record.ulPassiveskill3, keys::ulPassiveskill3);
  visit("ulPassiveskill5", record.ulPassiveskill5, keys::ulPassiveskill5);
  visit("unlocklevelnormal", record.unlocklevelnormal, keys::unlocklevelnormal);
  visit("unlockleveleasy", record.unlockleveleasy, keys::unlockleveleasy);
  visit("unlocklevelhard", record.unlocklevelhard, keys::unlocklevelhard);
  visit("unlocklevelgod", record.unlocklevelgod, keys::unlocklevelgod);
  visit("unlockhellgate", record.unlockhellgate, keys::unlocklevelhellgate);
  visit("remove_ads", record.remove_ads, keys::remove_ads);
  visit("currentvip", record.currentvip, keys::currentvip);
  visit("powerupAttack", record.powerupAttack, keys::powerupAttack);
  visit("powerupDefense", record.powerupDefense, keys::powerupDefense);
  visit("powerupHealths", record.powerupHealths, keys::powerupHealths);
  visit("autoplay", record.autoplay, keys::autoplay);
  visit("indexwing", record.indexwing, keys::indexwing);
  visit("get7day", record.get7day, keys::get7day);
  visit("count7day", record.count7day, keys::count7day);
  visit("skillpoint", record.skillpoint, keys::skillpoint);
  visit("countspin", record.countspin, keys::countspin);
  visit("name", record.name, keys::name);
  visit("listweapon", record.listweapon, keys::listweapon);
  visit("listhelmet", record.listhelmet, keys::listhelmet);
  visit("listbody", record.listbody, keys::listbody);
  visit("listring", record.listring, keys::listring);
  visit("listwing", record.listwing, keys::listwing);
  visit("timeendvip", record.timeendvip, keys::timeendvip);
  visit("getvipdaily", record.getvipdaily, keys::getvipdaily);
  visit("selectmap", record.selectmap, keys::selectmap);
  visit("timedailybonus", record.timedailybonus, keys::dailybonus);
  visit("datatower", record.datatower, keys::datatower);
  visit("time7day", record.time7day, keys::timelogin7days);
  visit("gold", record.gold, keys::gold);
  visit("gem", record.gem, keys::gem);
  visit("attack1value", record.attack1value, keys::attack1value);
  visit("skill1value", record.skill1value, keys::skill1value);
  visit("skill2value", record.skill2value, keys::skill2value);
  visit("skill3value", record.skill3value, keys::skill3value);
  visit("Passiveskill1value", record.Passiveskill1value, keys::Passiveskill1value);
  visit("Passiveskill2value", record.Passiveskill2value, keys::Passiveskill2value);
  visit("Passiveskill3value", record.Passiveskill3value, keys::Passiveskill3value);
  visit("attacks", record.attacks, keys::attacks);
  visit("shields", record.shields, keys::shields);
  visit("healths", record.healths, keys::healths);
  visit("critdamage", record.critdamage, keys::critdamage);
  visit("timeplayed", record.timeplayed, keys::timeplayed);
  visit("enemykilled", record.enemykilled, keys::enemykilled);
  visit("MaxCritDamage", record.MaxCritDamage, keys::MaxCritDamage);
  visit("exp", record.exp, keys::exp);
  visit("stareasymap", record.stareasymap, chestKeys(Mode::easy));
  visit("starnormal", record.starnormal, chestKeys(Mode::normal));
  visit("starhard", record.starhard, chestKeys(Mode::hard));
  visit("stargod", record.stargod, chestKeys(Mode::god));
  visit("starhellgate", record.starhellgate, chestKeys(Mode::hellgate));
  visit("countStareasy", record.countStareasy, starCountKeys(Mode::easy));
  visit("countStarnormal", record.countStarnormal, starCountKeys(Mode::normal));
  visit("countStarhard", record.countStarhard, starCountKeys(Mode::hard));
  visit("countStargod", record.countStargod, starCountKeys(Mode::god));
  visit("countstarhellgate", record.countstarhellgate, starCountKeys(Mode::hellgate));
  visit("countStarmapeasy", record.countStarmapeasy, starFlagKeys(Mode::easy));
  visit("countStarmapnormal", record.countStarmapnormal, starFlagKeys(Mode::normal));
  visit("countStarmaphard", record.countStarmaphard, starFlagKeys(Mode::hard));
  visit("countStarmapgod", record.countStarmapgod, starFlagKeys(Mode::god));
  visit("countStarmaphellgate", record.countStarmaphellgate, starFlagKeys(Mode::hellgate));
  visit("collectDay", record.collectDay, dayKey);
  visit("rewardCorvel", record.rewardCorvel, ReadOnlyKey{keys::ratecorvel});
  visit("rewardBrastel", record.rewardBrastel, ReadOnlyKey{keys::reatebrastel});
  visit("rewardedFennick", record.rewardedFennick, ReadOnlyKey{keys::ratefennick});
  visit("getdaily", record.getdaily, keys::getdaily);
}

/// Copies a field from its keys.
struct FromStore {
  const Settings& settings;

  template <class T>
  void copy(T& value, const Key<T>& key) const {
    value = settings.get(key);
  }
  void copy(int& value, const ReadOnlyKey& readOnly) const { copy(value, readOnly.key); }
  void copy(Starlevel& stars, const auto& keyAt) const { copy(stars.a, keyAt); }
  template <class T, std::size_t size>
  void copy(std::array<T, size>& list, const auto& keyAt) const {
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
  void copy(int, const ReadOnlyKey&) const {}
  void copy(const Starlevel& stars, const auto& keyAt) const { copy(stars.a, keyAt); }
  template <class T, std::size_t size>
  void copy(const std::array<T, size>& list, const auto& keyAt) const {
    for (int index = 0; const T& element : list) copy(element, keyAt(index++));
  }
};

// Each of these fills a field from its JSON member, and tells whether the member has the field's type.

bool decode(const Json& member, int& value) {
  if (!member.is_number_integer()) return false;
  value = member.get<int>();
  return value == member.get<double>();
}

bool decode(const Json& member, float& value) {
  if (!member.is_number()) return false;
  value = member.get<float>();
  return std::isfinite(value);
}

bool decode(const Json& member, std::string& value) {
  if (!member.is_string()) return false;
  value = member.get<std::string>();
  return true;
}

bool decode(const Json& member, Starlevel& stars);

template <class T, std::size_t size>
bool decode(const Json& member, std::array<T, size>& list) {
  if (!member.is_array() || member.size() != size) return false;
  for (std::size_t index = 0; index < size; ++index) {
    if (!decode(member[index], list[index])) return false;
  }
  return true;
}

bool decode(const Json& member, Starlevel& stars) {
  return member.is_object() && (!member.contains("a") || decode(member["a"], stars.a));
}

}  // namespace

/// Found by the JSON library.
static void to_json(OrderedJson& json, const Starlevel& stars) { json["a"] = stars.a; }

PlayerInfoSave readProgress(const Settings& settings) {
  PlayerInfoSave record;
  forEachField(record,
               [&](const char*, auto& value, const auto& key) { FromStore{settings}.copy(value, key); });
  return record;
}

void writeProgress(Settings& settings, const PlayerInfoSave& record) {
  forEachField(record,
               [&](const char*, auto& value, const auto& key) { ToStore{settings}.copy(value, key); });
  if (record.timedailybonus.empty()) settings.erase(keys::dailybonus);
}

std::string progressToJson(const PlayerInfoSave& record) {
  OrderedJson json;
  forEachField(record, [&](const char* name, auto& value, const auto&) { json[name] = value; });
  return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<PlayerInfoSave> progressFromJson(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  std::string fault = json.is_object() ? "" : "it is no JSON object";
  PlayerInfoSave record;
  forEachField(record, [&](const char* name, auto& value, const auto& key) {
    if (!fault.empty()) return;
    // A load writes every field over its keys, so a missing member would reset the device's level, name or
    // unlocks to nothing. Only the fields that are never written back may be left out.
    if (json.contains(name)) {
      if (!decode(json[name], value)) fault = fmt::format("its {} is malformed", name);
    } else if (!std::is_same_v<std::decay_t<decltype(key)>, ReadOnlyKey>) {
      fault = fmt::format("it has no {}", name);
    }
  });
  if (fault.empty()) return record;
  engine::log::warning("A progress record was refused: {}", fault);
  return std::nullopt;
}

}  // namespace core
