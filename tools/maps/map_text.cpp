/*
 * Formats waves, maps and reward tables as YAML text, without touching a file. Single fields are
 * built first as strings, then joined into flow-style braces and brackets, so a wave or a reward
 * takes one line. mapText sets a block-style frame around the lines of wavesText, and the
 * indentation of the two must agree.
 */
#include "maps/map_text.hpp"

#include <fmt/format.h>

namespace maps {
namespace {

using Fields = std::vector<std::string>;

// In a format string a doubled brace stands for a literal one, so the fields "a: 1" and "b: 2"
// give {a: 1, b: 2}.
std::string braced(const Fields& fields) { return fmt::format("{{{}}}", fmt::join(fields, ", ")); }
std::string bracketed(const Fields& items) { return fmt::format("[{}]", fmt::join(items, ", ")); }

std::string waveText(const battle::Wave& wave) {
  Fields fields{fmt::format("MinPosCam: {:g}, MaxPosCam: {:g}, delayTime: {:g}", wave.MinPosCam,
                            wave.MaxPosCam, wave.delayTime)};
  Fields streams;
  for (const battle::ListEnemyInWave& stream : wave.listEnemyInWaves) {
    streams.push_back(fmt::format("{{startTimeDelay: {:g}, timeRateSpawn: {:g}, ListE: \"{}\"}}",
                                  stream.startTimeDelay, stream.timeRateSpawn, stream.ListE));
  }
  // A wave is written in one of two forms: with streams, which carry their own rates, or with a
  // single rate and a count. Streams win, and the wave's own TimeRateEnemy and countMission are
  // then left out.
  fields.push_back(streams.empty() ? fmt::format("TimeRateEnemy: {:g}, countMission: {}", wave.TimeRateEnemy,
                                                 wave.countMission)
                                   : "listEnemyInWaves: " + bracketed(streams));
  for (const auto& [name, list] :
       {std::pair{"ListE", wave.ListE}, {"ListEH", wave.ListEH}, {"ListEG", wave.ListEG}}) {
    if (!list.empty()) fields.push_back(fmt::format("{}: \"{}\"", name, list));
  }
  return braced(fields);
}

}  // namespace

std::string wavesText(const std::vector<battle::Wave>& waves) {
  std::string text;
  // Six spaces put the items below the listWave key, which mapText indents by four.
  for (const battle::Wave& wave : waves) text += "      - " + waveText(wave) + "\n";
  return text;
}

std::string mapText(const std::string& name, const MapHeading& heading,
                    const std::vector<battle::Wave>& waves) {
  // The heading's further fields are inserted as they are. The first line gets its indentation
  // here; later lines must bring their own four spaces.
  return fmt::format(
      "{}:\n"
      "  WaveInfo: {{mapName: \"{}\", indexMap: {}, modeMap: {}}}\n"
      "  WaveManager:\n"
      "    level: {}\n"
      "    {}\n"
      "    listWave:\n{}",
      name, heading.title, heading.number, heading.mode, heading.power, heading.fields, wavesText(waves));
}

std::string levelRewardText(const std::string& name, const Row& row, float dropFalloff) {
  Fields drops;
  // The first model has a rate of 100, and the falloff multiplies it from one to the next: three
  // models at 0.5 get 100, 50 and 25.
  for (float rate = 100; const int model : row.models) {
    drops.push_back(fmt::format("{{id: {}, rate: {:.3g}}}", model, rate));
    rate *= dropFalloff;
  }
  return fmt::format("{}: {{rewaredType: {}, rewaredNormals: {}, scalegold: {:g}, scaleExp: {:g}}}\n", name,
                     enumNames(row.drops).at(static_cast<std::size_t>(row.drops)), bracketed(drops), row.gold,
                     row.exp);
}

std::string floorRewardText(const std::string& name, const Row& row) {
  Fields stars;
  for (int star = 1; const int count : row.gems) {
    // Stars count from 1, so a wingAt of 0 matches none. With gems 10, 20, 1 and a wingAt of 3,
    // the third star gets the wing's id and keeps its count of 1.
    stars.push_back(
        fmt::format("{{id: {}, count: {}}}", star++ == row.wingAt ? menus::RewaredTower::wingId : 0, count));
  }
  return fmt::format("{}: {{rewaredTowers: {}}}\n", name, bracketed(stars));
}

}  // namespace maps
