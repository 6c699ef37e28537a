#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tuning.hpp"
#include "menus/tower/tower_data.hpp"

// The designer's table of all levels and floors, `assets/levels.yaml`. Its header explains the columns.
namespace maps {

/// Enemies written as "E1*4 E15": names, each with an optional count.
struct Squad {
  std::vector<std::string> names;
};
void read(const engine::Value& value, const engine::Reader& reader, Squad& out);

/// How large a map's waves are, and how they arrive.
struct Pace {
  static void describe(engine::Type<Pace>& type);

  std::array<float, 3> weights{};  ///< Of each wave; an enemy weighs its tier: 1, 2 or 4.
  std::vector<int> tiers;          ///< The bag that tiers are drawn from.
  float delay = 1;                 ///< Seconds before a wave's first enemy,
  float interval = 1;              ///< and between those of a tier.
  float leeway = 1;                ///< How far the camera can travel during a wave.
};

/// One level or floor.
struct Row {
  static void describe(engine::Type<Row>& type);

  int power = 1;  ///< The enemies' level.
  std::string pace;
  Squad roster;
  std::vector<Squad> waves;  ///< Written by hand, in place of a roster.
  Squad finale;              ///< Takes the place of the last wave.

  core::BaseRewardedEndGame::Rewared drops{};
  std::vector<int> models;
  float gold = 1, exp = 1;
  std::array<int, 3> gems{};  ///< What a floor's stars pay.
  int wingAt = 0;             ///< The star, from 1, that pays a wing instead.
};

struct LevelTable {
  static void describe(engine::Type<LevelTable>& type);

  std::array<std::string, 3> worlds;  ///< Their titles.
  std::string towerTitle;
  int towerClock = 0;
  float dropFalloff = 1;  ///< The chance of each model of a row, against the one before it.
  engine::Named<Pace> paces;
  engine::Named<engine::Named<Row>> levels;  ///< By mode, then by number.
  engine::Named<Row> tower;
};

}  // namespace maps
