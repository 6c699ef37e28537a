/*
 * Checks the record that carries a player's progress between devices: settings are read into it,
 * it becomes JSON, and the JSON is read back and written to settings. Names, order and array
 * places of the JSON are fixed, and a full round trip must lose nothing. Damaged records have to
 * be refused as a whole, while certain members may be missing and then take their defaults.
 */
#include "core/progress_record.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "core/keys.hpp"

namespace core {

using platform::Settings;
using testing::HasSubstr;

TEST(ProgressRecord, TheJsonKeepsItsNamesOrderAndPlaces) {
  Settings settings;
  settings.setInt("unlocklevelhellgate", 4);
  // This key belongs in the fifth of nine places. Levels and stars count from 1 in the keys but
  // from 0 in the arrays, so "2-3" below ends up as the third star of the second entry.
  settings.setInt("geteasy120", 1);
  settings.setInt("countStarhellgate2", 3);
  settings.setInt("countStarmapgod2-3", 1);
  settings.setInt("CollectDay30", 1);
  // The stored key has this spelling, and it feeds the member rewardBrastel.
  settings.setInt("reatebrastel", 1);
  settings.setString("listring", R"({"a":1})");
  const std::string json = progressToJson(readProgress(settings));

  // No key was set for the wing, yet indexwing is expected as 100 below: a missing key gives that
  // default, not zero.
  EXPECT_THAT(json, testing::StartsWith(R"({"levelnv":0,"skill1":0,)"));
  for (const char* piece :
       {R"("unlockhellgate":4,)", R"("autoplay":0,"indexwing":100,)", R"("listring":"{\"a\":1}")",
        R"("stareasymap":[0,0,0,0,1,0,0,0,0],)", R"("countstarhellgate":[0,3,0,)",
        R"("countStarmapgod":[{"a":[0,0,0]},{"a":[0,0,1]},)"}) {
    EXPECT_THAT(json, HasSubstr(piece));
  }
  EXPECT_THAT(json, testing::EndsWith(
                        R"(0,1],"rewardCorvel":0,"rewardBrastel":1,"rewardedFennick":0,"getdaily":0})"));
}

TEST(ProgressRecord, EveryMirroredKeyReachesAnotherDevice) {
  Settings here;
  // The date must not be empty, because writing an empty one removes its key and the count below
  // would be one short.
  writeProgress(here, {.timedailybonus = "set"});
  // Besides 66 others there are 30 calendar days and, for each of five modes, 9 chests, 30 star
  // counts and 90 single stars: 741 keys in all.
  ASSERT_EQ(here.values().size(), 66 + 30 + 5 * (9 + 30 + 90));
  int number = 0;
  // The loop runs over a copy, since its body changes the settings. The running number gives each
  // number key a value of its own, so two swapped members would show.
  for (const auto values = here.values(); const auto& [key, value] : values) {
    ++number;
    if (std::holds_alternative<int>(value)) here.setInt(key, number);
    // Sevenths have no short decimal form, so a float printed with too few digits would come back
    // changed.
    if (std::holds_alternative<float>(value)) here.setFloat(key, static_cast<float>(number) / 7);
    if (std::holds_alternative<std::string>(value)) here.setString(key, "\"é\n" + key);
  }
  // The largest float must survive the trip, while 1e39 is refused in a later test.
  here.set(keys::gold, std::numeric_limits<float>::max());

  Settings there;
  writeProgress(there, progressFromJson(progressToJson(readProgress(here))).value());
  EXPECT_EQ(there.values(), here.values());
}

TEST(ProgressRecord, ALoadLeavesOtherKeysAloneAndRestartsAnEmptyDailyBonus) {
  Settings settings;
  settings.set(keys::stamina, 70);
  settings.set(keys::dailybonus, "2026-03-05 07:08:09");
  writeProgress(settings, {.rewardCorvel = 1});
  EXPECT_EQ(settings.get(keys::stamina), 70);
  EXPECT_FALSE(settings.has(keys::dailybonus));
  // The record has this flag set, but a load doesn't write it to the settings.
  EXPECT_FALSE(settings.has(keys::ratecorvel));
}

namespace {

/// A record as the game writes it, with one member changed: to that JSON, or taken away when it is none.
std::string recordWith(const char* member, std::optional<std::string_view> value) {
  auto json = nlohmann::ordered_json::parse(progressToJson({.levelnv = 7, .name = "Ada", .gold = 5}));
  if (value) {
    // The value is parsed as JSON, so "\"7\"" puts in a string and "7" a number.
    json[member] = nlohmann::ordered_json::parse(*value);
  } else {
    json.erase(member);
  }
  return json.dump();
}

}  // namespace

TEST(ProgressRecord, ARecordThatWouldBlankTheDeviceIsRefused) {
  const PlayerInfoSave written{.levelnv = 7, .name = "Ada", .gold = 5};
  EXPECT_EQ(progressFromJson(recordWith("later", "[]")), written)
      << "a member of a later game is passed over";
  EXPECT_EQ(progressFromJson(recordWith("rewardCorvel", std::nullopt)), written)
      << "a flag that a load never writes may be missing";

  // Takes one star out of the last group of three, which leaves valid JSON with an array that is
  // too short.
  std::string twoStars = progressToJson({});
  twoStars.replace(twoStars.rfind(R"("a":[0,)"), 7, R"("a":[)");
  // The long run of brackets is nested so deeply that a parser calling itself for each one could
  // exhaust the stack.
  for (const std::string& text :
       std::vector<std::string>{"", "null", "[]", "{}", R"({"levelnv":7,"name":"Ada"})", R"({"levelnv":7)",
                                twoStars, std::string(100000, '[')}) {
    EXPECT_EQ(progressFromJson(text), std::nullopt) << text.substr(0, 40);
  }

  constexpr std::nullopt_t missing = std::nullopt;
  const std::pair<const char*, std::optional<std::string_view>> changes[] = {
      {"levelnv", missing},      {"exp", missing},
      {"name", missing},         {"unlocklevelnormal", missing},
      {"ulskill2", missing},     {"indexwing", missing},
      {"listwing", missing},     {"datatower", missing},
      {"gem", missing},          {"shields", missing},
      {"remove_ads", missing},   {"countStarmapnormal", missing},
      {"levelnv", R"("7")"},     {"levelnv", "7.5"},
      {"levelnv", "4294967297"}, {"levelnv", "18446744073709551615"},
      {"gold", "1e39"},          {"name", "null"},
      {"starhard", "[0,0,0]"},   {"collectDay", "5"},
  };
  // Numbers must fit their member: 4294967297 would wrap to 1 in 32 bits, and 18446744073709551615
  // to -1. An array of the wrong length is refused too, though the next test allows starhard to be
  // missing.
  for (const auto& [member, value] : changes) {
    EXPECT_EQ(progressFromJson(recordWith(member, value)), std::nullopt)
        << member << ": " << value.value_or("missing");
  }
}

TEST(ProgressRecord, ACopyWithoutADateOrACalendarLoadsAsOnANewDevice) {
  Settings settings;
  settings.set(keys::levelnv, 7);
  settings.set(keys::name, "Ada");
  settings.set(keys::gold, 5.f);
  settings.set(keys::getdaily, 12);
  settings.set(keys::CollectDay(3), 1);
  settings.set(keys::count7day, 4);
  settings.set(keys::chestClaimed(Mode::hard, 1, 20), 1);
  settings.set(keys::dailybonus, "2026-03-05 07:08:09");
  settings.set(keys::selectmap, "mapnormal3");
  const PlayerInfoSave device = readProgress(settings);

  auto older = nlohmann::ordered_json::parse(progressToJson(device));
  for (const char* member : {"getdaily", "collectDay", "get7day", "count7day", "time7day", "timedailybonus",
                             "getvipdaily", "selectmap", "starhard", "rewardBrastel"}) {
    older.erase(member);
  }
  const std::optional<PlayerInfoSave> loaded = progressFromJson(older.dump());
  ASSERT_TRUE(loaded);
  // Of the removed members, those that had been set go back to their defaults. The others had none
  // but default values to begin with.
  PlayerInfoSave expected = device;
  expected.getdaily = expected.count7day = 0;
  expected.collectDay = {};
  expected.starhard = {};
  expected.timedailybonus = expected.selectmap = "";
  EXPECT_EQ(*loaded, expected);

  // The load goes onto the same settings, so the collected days must be overwritten with 0, not
  // kept at 12.
  writeProgress(settings, *loaded);
  EXPECT_EQ(settings.get(keys::levelnv), 7);
  EXPECT_EQ(settings.get(keys::name), "Ada");
  EXPECT_EQ(settings.get(keys::getdaily), 0);
  EXPECT_FALSE(settings.has(keys::dailybonus)) << "the daily bonus starts again, as on a new device";
}

}  // namespace core
