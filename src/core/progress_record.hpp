#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/levels.hpp"
#include "platform/settings.hpp"

namespace core {

/// Which stars of one level are won.
struct Starlevel {
  std::array<int, starsPerLevel> a{};  ///< 1 for each star that is.

  bool operator==(const Starlevel&) const = default;
};

/// The player's whole progress, as the cloud save holds it. The fields mirror the keys of `core/keys.hpp`.
struct PlayerInfoSave {
  using Chests = std::array<int, worldsPerMode * chestThresholds.size()>;
  using StarCounts = std::array<int, levelsPerMode>;
  using StarFlags = std::array<Starlevel, levelsPerMode>;

  int levelnv{};
  int skill1{}, skill2{}, skill3{};
  int Passiveskill1{}, Passiveskill2{}, Passiveskill3{}, Passiveskill5{};
  int attack1{};
  int indexweapon{}, indexhelmet{}, indexbody{};
  int ulattack1{}, ulskill1{}, ulskill2{}, ulskill3{};
  int ulPassiveskill1{}, ulPassiveskill2{}, ulPassiveskill3{}, ulPassiveskill5{};
  int unlocklevelnormal{}, unlockleveleasy{}, unlocklevelhard{}, unlocklevelgod{}, unlockhellgate{};
  int remove_ads{}, currentvip{};
  int powerupAttack{}, powerupDefense{}, powerupHealths{}, autoplay{};
  int indexwing{};
  int get7day{}, count7day{}, skillpoint{}, countspin{};
  std::string name;
  std::string listweapon, listhelmet, listbody, listring, listwing;
  std::string timeendvip, getvipdaily, selectmap, timedailybonus, datatower, time7day;
  float gold{}, gem{};
  float attack1value{}, skill1value{}, skill2value{}, skill3value{};
  float Passiveskill1value{}, Passiveskill2value{}, Passiveskill3value{};
  float attacks{}, shields{}, healths{}, critdamage{};
  float timeplayed{}, enemykilled{}, MaxCritDamage{}, exp{};
  Chests stareasymap{}, starnormal{}, starhard{}, stargod{}, starhellgate{};
  StarCounts countStareasy{}, countStarnormal{}, countStarhard{}, countStargod{}, countstarhellgate{};
  StarFlags countStarmapeasy{}, countStarmapnormal{}, countStarmaphard{}, countStarmapgod{},
      countStarmaphellgate{};
  std::array<int, 30> collectDay{};
  int rewardCorvel{}, rewardBrastel{}, rewardedFennick{};
  int getdaily{};

  bool operator==(const PlayerInfoSave&) const = default;
};

PlayerInfoSave readProgress(const platform::Settings& settings);
/// Overwrites the record's keys and no others. The caller's next flush stores all of it at once.
void writeProgress(platform::Settings& settings, const PlayerInfoSave& record);

std::string progressToJson(const PlayerInfoSave& record);
/// None, with a line in the log, for a text that does not parse, has a member of the wrong type or length, or
/// lacks a member without which a load would take progress from the device (the level, the name, the unlocks,
/// the gear, the currencies, the stars and the like). A missing date, calendar or claimed flag keeps its
/// value of a new record. Members that the record does not know are passed over.
std::optional<PlayerInfoSave> progressFromJson(std::string_view text);

}  // namespace core
