// The notices that the game keeps itself where the desktop has no deliverer of its own.

#include <gmock/gmock.h>

#include "menus/store/gifts.hpp"
#include "platform/reminders.hpp"
#include "support/rewards_test.hpp"

namespace core {
namespace {

using testing::ElementsAre;
using testing::Field;

class ComeBackReminders : public support::RewardsTest {};

TEST_F(ComeBackReminders, TwoFreeGiftVideosLeaveOneRewardBoxNotice) {
  enter();
  driver.tap("Gifts/FreeGold");
  watchVideo();
  collect({{"Coins", menus::wholeGold(hub(), 0.25f)}});
  stayAway(60);
  driver.tap("Gifts/FreeGems");
  watchVideo();
  collect({{"Gems", 20}});
  // The later one holds: the box's notice after the gems' quarter of an hour.
  const auto& pending = driver.world().service<platform::Reminders>().pending();
  EXPECT_THAT(pending, ElementsAre(Field(&platform::Reminder::id, 0), Field(&platform::Reminder::id, 1),
                                   Field(&platform::Reminder::id, 2), Field(&platform::Reminder::id, 3)));
  stayAway(60 * 60);
  EXPECT_THAT(driver.notifier.shown,
              ElementsAre(Field(&platform::Reminder::title, "Reward box is ready to open!")));
}

}  // namespace
}  // namespace core
