#include "menus/tower/tower_data.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/numbers.hpp"
#include "engine/base/log.hpp"

namespace menus {

REGISTER_COMPONENT(TowerBase);

namespace keys = core::keys;
using Json = nlohmann::ordered_json;

namespace {

/// Reads parts of a stored record, and notes whether it had to mend anything on the way.
struct Reader {
  /// A number is kept to its whole part within its range. Anything else is `lowest`, as in a new record.
  int number(const Json* value, int lowest, int highest) {
    if (!value || !value->is_number()) {
      damaged = true;
      return lowest;
    }
    const int read = std::clamp(core::truncate(value->get<double>()), lowest, highest);
    if (!value->is_number_integer() || value->get<double>() != read) damaged = true;
    return read;
  }

  /// Reads the entries that both have: those that the text lacks stay new, and those beyond are dropped.
  void list(const Json* value, auto& entries, const auto& readEntry) {
    if (!value || !value->is_array()) {
      damaged = true;
      return;
    }
    if (value->size() != entries.size()) damaged = true;
    for (std::size_t i = 0; i < std::min(value->size(), entries.size()); ++i) {
      readEntry((*value)[i], entries[i]);
    }
  }

  bool damaged = false;
};

const Json* member(const Json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

/// Stars are earned only by winning their floor, and a win opens the floor after it.
int floorAfterHighestWin(const ListItemTower& record) {
  const auto won =
      std::ranges::find_if(record.itemTowers.rbegin(), record.itemTowers.rend(),
                           [](const ItemTower& floor) { return std::ranges::count(floor.star, 1) > 0; });
  return std::min(static_cast<int>(record.itemTowers.rend() - won), towerFloors - 1);
}

}  // namespace

ParsedTower ListItemTower::parse(const std::string& json, const StarlessWins& starlessWins) {
  const Json root = Json::parse(json, nullptr, false);
  ParsedTower parsed;
  ListItemTower& record = parsed.record;
  Reader floors, index;
  floors.list(member(root, "itemTowers"), record.itemTowers, [&](const Json& floor, ItemTower& read) {
    floors.list(member(floor, "star"), read.star,
                [&](const Json& star, int& earned) { earned = floors.number(&star, 0, 1); });
  });
  record.indexTower = index.number(member(root, "indexTower"), 0, towerFloors - 1);
  // A damaged index can't be trusted either way, so the stars tell: it must neither shut a floor that the
  // player has won nor open one beyond the first that he hasn't. A sound one may lead sound stars by the one
  // floor that a win left without a star, and no further.
  const int opened = floorAfterHighestWin(record);
  const int mostOpen = opened + (starlessWins.at(static_cast<std::size_t>(opened)) ? 1 : 0);
  if (index.damaged || (!floors.damaged && record.indexTower > mostOpen)) {
    record.indexTower = opened;
    index.damaged = true;
  }
  parsed.damaged = floors.damaged || index.damaged;
  return parsed;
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
  const auto [record, damaged] = ListItemTower::parse(stored, starlessWins());
  listItemTower = record;
  if (!damaged) return;
  engine::log::warning("The tower's progress is damaged; what could be read is kept, and its text as \"{}\"",
                       keys::datatowerBackup.name());
  settings().set(keys::datatowerBackup, stored);
  SaveDatatower();
}

// Every win earns the first star, but a wing there that finds no room waits for another climb.
StarlessWins TowerBase::starlessWins() const {
  StarlessWins starless{};
  for (std::size_t floor = 0; floor < starless.size(); ++floor) {
    starless[floor] = listRewardedowers[floor]->rewaredTowers[0].isWing();
  }
  return starless;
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
