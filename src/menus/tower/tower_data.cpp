#include "menus/tower/tower_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"

namespace menus {

REGISTER_COMPONENT(TowerBase);

namespace keys = core::keys;
using Json = nlohmann::ordered_json;

namespace {

bool isWithin(const Json& number, int highest) {
  return number.is_number_integer() && number >= 0 && number <= highest;
}

/// The member of an object, if it is a list of that length.
const Json* listOf(const Json& object, const char* name, std::size_t length) {
  const auto found = object.find(name);
  return found != object.end() && found->is_array() && found->size() == length ? &*found : nullptr;
}

}  // namespace

std::optional<ListItemTower> ListItemTower::parse(const std::string& json) {
  const Json root = Json::parse(json, nullptr, false);
  const Json* floors = listOf(root, "itemTowers", towerFloors);
  if (!floors || !root.contains("indexTower") || !isWithin(root["indexTower"], towerFloors - 1))
    return std::nullopt;

  ListItemTower record;
  record.indexTower = root["indexTower"];
  for (std::size_t floor = 0; floor < floors->size(); ++floor) {
    const Json* stars = listOf((*floors)[floor], "star", core::starsPerLevel);
    if (!stars) return std::nullopt;
    for (std::size_t star = 0; star < stars->size(); ++star) {
      if (!isWithin((*stars)[star], 1)) return std::nullopt;
      record.itemTowers[floor].star[star] = (*stars)[star];
    }
  }
  return record;
}

std::string ListItemTower::toJson() const {
  Json floors = Json::array();
  for (const ItemTower& floor : itemTowers) floors.push_back({{"star", floor.star}});
  return Json{{"itemTowers", floors}, {"indexTower", indexTower}}.dump();
}

void RewaredTower::describe(engine::Type<RewaredTower>& type) {
  type.field("id", &RewaredTower::id).field("count", &RewaredTower::count);
}

void ListRewardedower::describe(engine::Type<ListRewardedower>& type) {
  type.field("rewaredTowers", &ListRewardedower::rewaredTowers);
}

void TowerBase::describe(engine::Type<TowerBase>& type) { type.field("tables", &TowerBase::tables); }

// Read ahead, so that a missing table is found when the content loads.
void TowerBase::onLoad() {
  const auto load = [&]<class Record, std::size_t N>(std::array<const Record*, N>& records,
                                                     std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
      records[i] =
          &engine::loadRecord<Record>(world().content(), fmt::format("{}/{}{}", tables, name, i + 1));
    }
  };
  for (const core::Mode mode : core::modes) load(this->*tablesOf(mode), core::modeWord(mode));
  load(listRewardedowers, "tower");
}

void TowerBase::onCreate() {
  Instance = this;
  const std::string stored = settings().get(keys::datatower);
  if (stored.empty()) return;
  if (const auto parsed = ListItemTower::parse(stored)) {
    listItemTower = *parsed;
    return;
  }
  engine::log::warning("The tower's progress is damaged; its text is kept as \"{}\"",
                       keys::datatowerBackup.name());
  settings().set(keys::datatowerBackup, stored);
  SaveDatatower();
}

void TowerBase::SaveDatatower() {
  settings().set(keys::datatower, listItemTower.toJson());
  settings().flush();
}

const core::BaseRewardedEndGame& TowerBase::rewardOf(core::Level level) const {
  return *(this->*tablesOf(level.mode)).at(static_cast<std::size_t>(level.number - 1));
}

TowerBase::Tables TowerBase::*TowerBase::tablesOf(core::Mode mode) {
  constexpr std::array byMode{&TowerBase::easyReward, &TowerBase::normalReward, &TowerBase::hadReward,
                              &TowerBase::godReward, &TowerBase::hellgateReward};
  return byMode[static_cast<std::size_t>(mode)];
}

}  // namespace menus
