/*
 * Turns the bot's careers into text: a console line for one battle, comma-separated rows, and an
 * SVG chart built by string formatting. The table and the chart both ask each career for its
 * passage of a map, which holds the number of battles, the first try and the win. Either of those
 * battles can be absent, so both are tested before use. chart() lays out the page and calls
 * strip() once for each measure, and strip() draws in its own coordinates from 0.
 */
#include "balance/report.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace balance {
namespace {

/// One strip of the chart.
struct Measure {
  const char* title;
  float step;  ///< Between two lines of its grid.
  // Call it only with a passage that has a win: most of the measures read through that pointer
  // without a test.
  float (*of)(const Passage&);
};

// The chart takes its height and its number of strips from this array, so a new entry needs no
// other change.
constexpr std::array measures{
    Measure{"Battles to get past the map, replays included", 2,
            [](const Passage& passage) { return static_cast<float>(passage.battles); }},
    Measure{"Seconds left at the win", 60,
            [](const Passage& passage) { return static_cast<float>(passage.win->secondsLeft); }},
    Measure{"Health left at the win, in percent", 25,
            [](const Passage& passage) { return passage.win->healthLeft * 100; }},
    Measure{"The hero's level", 20,
            [](const Passage& passage) { return static_cast<float>(passage.win->heroLevel); }},
};

// Taken modulo their number, so a sixth seed is drawn in the first colour again.
constexpr std::array seedColors{"#f2b84b", "#5cc8ff", "#ff6f91", "#8be28b", "#c79bff"};
constexpr int margin = 50, mapWidth = 7, stripHeight = 150, stripGap = 50;

/// The chart's columns, in the order in which the bot finishes them.
constexpr std::array<std::optional<core::Mode>, 6> sections{core::Mode::normal, core::Mode::hard,
                                                            core::Mode::god,    core::Mode::hellgate,
                                                            std::nullopt,       core::Mode::easy};

/// A line of the grid at or above every value.
float ceilingOf(const Measure& measure, std::span<const Career> careers) {
  // Starting from one step keeps the result above zero even when no map is won, which matters
  // because strip() divides by it. With a step of 25 and a highest value of 80, the result is
  // ceil(3.2) * 25 = 100.
  float highest = measure.step;
  for (const Career& career : careers) {
    for (const Map& map : allMaps()) {
      if (const Passage passage = career.passage(map); passage.win)
        highest = std::max(highest, measure.of(passage));
    }
  }
  return std::ceil(highest / measure.step) * measure.step;
}

std::string strip(const Measure& measure, std::span<const Career> careers, int width) {
  const float ceiling = ceilingOf(measure, careers);
  // In SVG y grows downwards, so 0 lies at the bottom and the ceiling at the top. With a ceiling
  // of 100, a value of 25 lands at 150 * 0.75 = 112.5, rounded to 113.
  const auto heightOf = [&](float value) { return std::lround(stripHeight * (1 - value / ceiling)); };
  std::string svg = fmt::format("<text y='-12' class='title'>{}</text>\n", measure.title);
  // The steps are whole numbers, so the sum stays exact and the line at the ceiling itself is
  // drawn too.
  for (float value = 0; value <= ceiling; value += measure.step) {
    svg += fmt::format(
        "<path d='M0 {0}h{1}' class='grid'/><text x='-8' y='{0}' dy='4' class='tick'>{2}</text>\n",
        heightOf(value), width, value);
  }
  int left = 0;
  for (const auto& section : sections) {
    const std::vector<Map> maps = mapsOf(section);
    // The label joins the first map's name and the number of maps, so it reads as a range only
    // while a section numbers its maps from 1. A section must not be empty, because of front().
    svg += fmt::format(
        "<path d='M{0} 0v{1}' class='grid'/><text x='{0}' y='{1}' dx='4' dy='15'>{2} to {3}</text>\n", left,
        stripHeight, maps.front().name(), maps.size());
    for (std::size_t seed = 0; seed < careers.size(); ++seed) {
      std::vector<std::string> points;
      for (const Map& map : maps) {
        // A map without a win adds no point, and the line then runs straight from the map before
        // it to the one after.
        if (const Passage passage = careers[seed].passage(map); passage.win) {
          // Numbers start at 1, so the first map's point is at left + 7 - 3, about the middle of
          // its column.
          points.push_back(fmt::format("{},{}", left + map.number * mapWidth - mapWidth / 2,
                                       heightOf(measure.of(passage))));
        }
      }
      svg += fmt::format("<polyline stroke='{}' points='{}'/>\n", seedColors[seed % seedColors.size()],
                         fmt::join(points, " "));
    }
    left += static_cast<int>(maps.size()) * mapWidth;
  }
  return svg;
}

}  // namespace

std::string progressLine(const Battle& battle) {
  // Indexed by the value of the battle's purpose, so the words must keep the order of that
  // enumeration. A value beyond the list makes at() throw.
  constexpr std::array purposes{"attempt", "replay", "idling", "easier", "overreach"};
  const std::string foe = battle.won ? "" : fmt::format(" (the foe had {:.0f}% left)", battle.foeLeft * 100);
  return fmt::format(
      "seed {}  {:<9} {:<11}  hero {:>2}  {:<4} in {:>3} s, {:>3.0f}% health, {:>2} purchases{}", battle.seed,
      purposes.at(static_cast<std::size_t>(battle.purpose)), battle.map.name(), battle.heroLevel,
      battle.won ? "won" : "lost", battle.seconds, battle.healthLeft * 100, battle.purchases, foe);
}

std::string table(std::span<const Career> careers) {
  std::string text =
      "map,seed,battles,hero level,attack,defence,health,blows,seconds left,health left,last wave seconds\n";
  for (const Map& map : allMaps()) {
    for (const Career& career : careers) {
      // The hero's figures come from the first try, and the last three columns from the win. A map
      // that was never tried gets no row, and one that was never won ends in three empty fields,
      // so that each row has as many fields as the header.
      const auto [battles, first, win] = career.passage(map);
      if (!first) continue;
      text += fmt::format("{},{},{},{},{:.0f},{:.0f},{:.0f},{:.1f},", map.name(), career.seed, battles,
                          first->heroLevel, first->attack, first->defence, first->health, first->blows);
      text +=
          win ? fmt::format("{},{:.0f}%,{}\n", win->secondsLeft, win->healthLeft * 100, win->lastWaveSeconds)
              : ",,\n";
    }
  }
  return text;
}

std::string chart(std::span<const Career> careers) {
  const int width = static_cast<int>(allMaps().size()) * mapWidth;
  // Doubled braces come out as single ones in the style sheet. The height is 4 * (150 + 50) + 50 =
  // 850: the margin above the first strip, then each strip with the gap below it.
  std::string svg = fmt::format(
      R"(<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'>
<style>
text {{ font: 12px sans-serif; fill: #a9a3bd }}
.title {{ font-size: 15px; font-weight: bold; fill: #f4efff }}
.tick {{ text-anchor: end }}
.grid {{ stroke: #3b3552 }}
polyline {{ fill: none; stroke-width: 1.6; stroke-linejoin: round; opacity: 0.85 }}
</style>
<rect width='100%' height='100%' fill='#1c1829'/>
)",
      width + 2 * margin, measures.size() * (stripHeight + stripGap) + margin);
  for (std::size_t seed = 0; seed < careers.size(); ++seed) {
    constexpr int labelWidth = 60;
    // The labels end at the chart's right edge: the last seed's starts 60 before it, and the first
    // of five seeds' 300 before it.
    svg += fmt::format("<text x='{}' y='{}' style='fill: {}'>seed {}</text>\n",
                       margin + width - static_cast<int>(careers.size() - seed) * labelWidth, margin * 3 / 4,
                       seedColors[seed % seedColors.size()], careers[seed].seed);
  }
  int top = margin;
  for (const Measure& measure : measures) {
    // The shift puts the strip's origin at the margin, which leaves room for what strip() writes
    // at negative coordinates: the title above and the ticks to the left.
    svg += fmt::format("<g transform='translate({} {})'>\n{}</g>\n", margin, top,
                       strip(measure, careers, width));
    top += stripHeight + stripGap;
  }
  return svg + "</svg>\n";
}

}  // namespace balance
