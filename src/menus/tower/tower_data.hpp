#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/behaviour.hpp"
#include "core/tuning.hpp"

namespace menus {

inline constexpr int towerFloors = 30;
/// The player level at which the tower opens.
inline constexpr int towerPlayerLevel = 10;

/// One floor's progress.
struct ItemTower {
  std::array<int, core::starsPerLevel> star{};  ///< 1 once earned.
};

struct ParsedTower;
/// By floor, whether a win there may leave it without a star.
using StarlessWins = std::array<bool, towerFloors>;

/// The tower's progress, as "datatower" stores it.
struct ListItemTower {
  /// Keeps what can be read: a number out of range is clamped, and what is missing or of another kind is as
  /// in a new record, save that a damaged index opens the floors up to the one after the highest won, and no
  /// further. So does a sound one that opens more than sound stars allow for.
  static ParsedTower parse(const std::string& json, const StarlessWins& starlessWins = {});
  std::string toJson() const;

  std::array<ItemTower, towerFloors> itemTowers{};
  int indexTower = 0;  ///< The highest floor that is open, from 0.
};

/// What could be read of a stored record.
struct ParsedTower {
  ListItemTower record;
  bool damaged = false;  ///< Something in the text was not in the stored form, and was mended.
};

/// What one star of a floor pays.
struct RewaredTower {
  static void describe(engine::Type<RewaredTower>& type);
  static constexpr int wingId = 10;

  bool isWing() const { return id == wingId; }

  int id = 0;  ///< Any but `wingId` is gems.
  int count = 0;
};

/// A floor's rewards, by star.
struct ListRewardedower {
  static void describe(engine::Type<ListRewardedower>& type);

  std::array<RewaredTower, core::starsPerLevel> rewaredTowers{};
};

/// The tower's progress and rewards, and the campaign's reward tables; in the menu and in every battle.
class TowerBase final : public core::Behaviour {
 public:
  static inline engine::Ref<TowerBase> Instance;
  static void describe(engine::Type<TowerBase>& type);

  void SaveDatatower();
  const core::BaseRewardedEndGame& rewardOf(core::Level level) const;

  ListItemTower listItemTower;
  std::array<const ListRewardedower*, towerFloors> listRewardedowers{};

 private:
  using Tables = std::array<const core::BaseRewardedEndGame*, core::levelsPerMode>;

  void onLoad() override;
  void onCreate() override;
  StarlessWins starlessWins() const;
  static Tables TowerBase::*tablesOf(core::Mode mode);

  std::string tables;  ///< The folder of the tables, which are named "normal12", "tower3" and so on.
  Tables easyReward{}, normalReward{}, hadReward{}, godReward{}, hellgateReward{};
};

}  // namespace menus
