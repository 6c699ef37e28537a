#include "core/progress_record.hpp"

#include <gmock/gmock.h>

#include <limits>

#include "core/keys.hpp"

namespace core {

using platform::Settings;
using testing::HasSubstr;

TEST(ProgressRecord, TheJsonKeepsItsNamesOrderAndPlaces) {
  Settings settings;
  settings.setInt("unlocklevelhellgate", 4);
  settings.setInt("geteasy120", 1);
  settings.setInt("countStarhellgate2", 3);
  settings.setInt("countStarmapgod2-3", 1);
  settings.setInt("CollectDay30", 1);
  settings.setInt("reatebrastel", 1);
  settings.setString("listring", R"({"a":1})");
  const std::string json = progressToJson(readProgress(settings));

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
  writeProgress(here, {.timedailybonus = "set"});
  ASSERT_EQ(here.values().size(), 66 + 30 + 5 * (9 + 30 + 90));
  int number = 0;
  for (const auto values = here.values(); const auto& [key, value] : values) {
    ++number;
    if (std::holds_alternative<int>(value)) here.setInt(key, number);
    if (std::holds_alternative<float>(value)) here.setFloat(key, static_cast<float>(number) / 7);
    if (std::holds_alternative<std::string>(value)) here.setString(key, "\"é\n" + key);
  }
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
  EXPECT_FALSE(settings.has(keys::ratecorvel));
}

TEST(ProgressRecord, MissingMembersAreAcceptedAndMalformedOnesRefused) {
  EXPECT_EQ(progressFromJson(R"({"levelnv":7,"gold":5,"later":[]})"),
            (PlayerInfoSave{.levelnv = 7, .gold = 5}));

  std::string twoStars = progressToJson({});
  twoStars.replace(twoStars.rfind(R"("a":[0,)"), 7, R"("a":[)");
  for (const std::string& text : std::vector<std::string>{
           "", "null", "[]", R"({"levelnv":7)", R"({"levelnv":"7"})", R"({"levelnv":7.5})",
           R"({"levelnv":4294967297})", R"({"levelnv":18446744073709551615})", R"({"gold":1e39})",
           R"({"name":null})", R"({"starhard":[0,0,0]})", R"({"collectDay":5})", twoStars,
           std::string(100000, '[')}) {
    EXPECT_EQ(progressFromJson(text), std::nullopt) << text.substr(0, 40);
  }
}

}  // namespace core
