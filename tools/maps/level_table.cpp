/*
 * Turns the designer's YAML into typed records. The describe functions tie a column's name to the
 * member that receives it, so the strings here must match the table's keys. A squad has a notation
 * of its own, which read parses by hand and expands into plain repeated names.
 */
#include "maps/level_table.hpp"

#include <sstream>

namespace maps {

void read(const engine::Value& value, const engine::Reader&, Squad& out) {
  // The text replaces what the squad held, so an empty text leaves no names.
  out.names.clear();
  std::istringstream words(value.text());
  for (std::string word; words >> word;) {
    constexpr double mostOfOneKind = 200;
    const std::size_t star = word.find('*');
    // "E1*4 E15" becomes E1 four times, then E15 once. A count that does not parse turns into 0
    // and so fails the range check below.
    const double count = star == word.npos ? 1 : engine::parseNumber(word.substr(star + 1)).value_or(0);
    if (count < 1 || count > mostOfOneKind)
      value.fail("expected a name and a count, such as E1*4, not " + word);
    out.names.insert(out.names.end(), static_cast<std::size_t>(count), word.substr(0, star));
  }
}

void Pace::describe(engine::Type<Pace>& type) {
  type.field("weights", &Pace::weights)
      .field("tiers", &Pace::tiers)
      .field("delay", &Pace::delay)
      .field("interval", &Pace::interval)
      .field("leeway", &Pace::leeway);
}

void Row::describe(engine::Type<Row>& type) {
  type.field("power", &Row::power)
      .field("pace", &Row::pace)
      .field("roster", &Row::roster)
      .field("waves", &Row::waves)
      .field("finale", &Row::finale)
      .field("drops", &Row::drops)
      .field("models", &Row::models)
      .field("gold", &Row::gold)
      .field("exp", &Row::exp)
      .field("gems", &Row::gems)
      .field("wingAt", &Row::wingAt);
}

void LevelTable::describe(engine::Type<LevelTable>& type) {
  type.field("worlds", &LevelTable::worlds)
      .field("towerTitle", &LevelTable::towerTitle)
      .field("towerClock", &LevelTable::towerClock)
      .field("dropFalloff", &LevelTable::dropFalloff)
      .field("paces", &LevelTable::paces)
      .field("levels", &LevelTable::levels)
      .field("tower", &LevelTable::tower);
}

}  // namespace maps
