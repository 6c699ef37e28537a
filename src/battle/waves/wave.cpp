/*
 * Describes the data of a map's waves to the engine and breaks their comma-separated lists into
 * names.
 */
#include "battle/waves/wave.hpp"

namespace battle {

void ListEnemyInWave::describe(engine::Type<ListEnemyInWave>& type) {
  type.field("startTimeDelay", &ListEnemyInWave::startTimeDelay)
      .field("timeRateSpawn", &ListEnemyInWave::timeRateSpawn)
      .field("ListE", &ListEnemyInWave::ListE);
}

void Wave::describe(engine::Type<Wave>& type) {
  type.field("countMission", &Wave::countMission)
      .field("typeMission", &Wave::typeMission)
      .field("MinPosCam", &Wave::MinPosCam)
      .field("MaxPosCam", &Wave::MaxPosCam)
      .field("delayTime", &Wave::delayTime)
      .field("TimeRateEnemy", &Wave::TimeRateEnemy)
      .field("ListE", &Wave::ListE)
      .field("ListEH", &Wave::ListEH)
      .field("ListEG", &Wave::ListEG)
      .field("listEnemyInWaves", &Wave::listEnemyInWaves);
}

// Repeated names are kept, because preloadEnemies() counts them.
std::vector<std::string> Wave::enemies() const {
  std::vector<std::string> all;
  const auto add = [&](const std::string& list) {
    std::ranges::move(splitNames(list), std::back_inserter(all));
  };
  for (const std::string* list : {&ListE, &ListEH, &ListEG}) add(*list);
  for (const ListEnemyInWave& stream : listEnemyInWaves) add(stream.ListE);
  return all;
}

std::vector<std::string> splitNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(','), list.size());
    // Names are taken as written, spaces included. "a,,b" gives an empty name in the middle, while
    // "a," gives only "a".
    names.emplace_back(list.substr(0, end));
    // After the last name there is no comma to drop, so the step is held to what is left.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return names;
}

}  // namespace battle
