#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "equipment/gear/gear_list.hpp"
#include "support/menu_test.hpp"

namespace support {

/// For journeys through the screens that give things away.
class RewardsTest : public MenuTest {
 protected:
  /// Amounts by name: "Coins", "Gems", "Stamina", "attack", "defence", "health", "auto", or a model of gear.
  using Things = std::map<std::string, float>;

  static constexpr double hour = 3600, day = 24 * hour;
  static constexpr auto comeBack = "Come back the next day to claim.";

  // The VIP tiers and the free spin go by local days.
  RewardsTest() { setenv("TZ", "UTC", 1); }
  ~RewardsTest() override { unsetenv("TZ"); }

  void stayAway(double seconds) {
    driver.clock.advance(platform::Seconds{seconds});
    driver.step(2);
  }
  void watchVideo() { driver.wait(5.2f); }
  bool saysInventoryIsFull() { return driver.shows("Full slots inventory."); }

  /// What the player owns more of after `act`.
  Things gainedBy(const std::function<void()>& act) {
    Things before = owned(), gained;
    act();
    for (const auto& [name, amount] : owned()) {
      if (amount != before[name]) gained[name] = amount - before[name];
    }
    return gained;
  }

  /// Checks that the reward popup lists just these things, and closes it.
  void collect(const Things& things) {
    const std::map<std::string_view, std::string> boosts{{"ui/icons/power_attack", "attack"},
                                                         {"ui/icons/power_defence", "defence"},
                                                         {"ui/icons/power_health", "health"},
                                                         {"ui/icons/autoplay", "auto"}};
    std::map<std::string, std::string> shown, expected;
    for (int i = 0; isShown(fmt::format("Received/Cells/Cell{}", i)); ++i) {
      const std::string card = fmt::format("Received/Cells/Cell{}/Card/", i);
      std::string name = driver.world().find(card + "Name")->get<engine::Text>().text();
      std::string amount = driver.world().find(card + "Count")->get<engine::Text>().text();
      const engine::Sprite* picture = driver.world().find(card + "Picture")->get<engine::Image>().sprite;
      for (const auto& [sprite, boost] : boosts) {
        if (picture == &driver.world().content().sprite(sprite)) name = boost;
      }
      // Two copies of one model stand in a cell each.
      shown[name] = shown.contains(name) && shown[name] == amount && amount == "1" ? "2" : amount;
    }
    for (const auto& [name, amount] : things) expected[name] = core::compactHundredths(amount);
    EXPECT_EQ(shown, expected);
    driver.tap("MenuControl.Collect");
  }

  /// Fills a kind's list up to that many free places.
  static void leaveRoom(int kind, int places) {
    using equipment::AddGearControl;
    while (std::ssize(AddGearControl::owned(kind)) < equipment::GearList::capacity - places) {
      AddGearControl::AddGear(catalogue().CreateGear(0, kind, equipment::CreateGearControl::rareRoll, 0));
    }
  }
  static const equipment::CreateGearControl& catalogue() { return *equipment::CreateGearControl::Instance; }

 private:
  Things owned() {
    using namespace core::keys;
    Things things{{"Coins", save().get(gold)},
                  {"Gems", save().get(gem)},
                  {"Stamina", save().get(stamina)},
                  {"attack", save().get(powerupAttack)},
                  {"defence", save().get(powerupDefense)},
                  {"health", save().get(powerupHealths)},
                  {"auto", save().get(autoplay)}};
    for (const int kind : equipment::kind::all) {
      for (const auto& item : equipment::AddGearControl::owned(kind)) ++things[catalogue().nameOf(*item)];
    }
    return things;
  }
};

}  // namespace support
