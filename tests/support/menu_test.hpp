#pragma once

#include <gtest/gtest.h>

#include "core/loading_screen.hpp"
#include "menus/hub/hub.hpp"
#include "playtest/shortcuts.hpp"

namespace support {

/// A returning player at the title. Write his save, then `enter` the menu.
class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    playtest::prepareReturningPlayer(driver);
    // With every set pack owned, no offer opens by itself.
    using namespace core::keys;
    for (const IntKey& pack :
         {setgreenwing, setdestroyer, setgreen, setpurple, setblue, sethalloween, setpyro}) {
      save().set(pack, 1);
    }
  }
  void TearDown() override { EXPECT_EQ(driver.errors(), 0); }

  void enter() { playtest::enterMenu(driver); }
  /// Loads the menu anew, as coming home from a battle does.
  void revisit() {
    core::LoadingControl::Instance->goTo(core::scenes::menu);
    driver.step(2);
    driver.waitForScene(core::scenes::menu);
  }
  void back() { driver.press(engine::Key::escape); }

  platform::Settings& save() { return driver.settings(); }
  static menus::MenuControl& hub() { return *menus::MenuControl::Instance; }
  /// Whether an object whose path ends so is active.
  bool isShown(std::string_view path) { return driver.world().find(path) != nullptr; }
  /// The visible text whose path ends so; empty if there is none.
  std::string textOf(std::string_view path) {
    for (const auto& text : driver.texts()) {
      if (text.path.ends_with(path)) return text.text;
    }
    return {};
  }

  playtest::Driver driver;
};

}  // namespace support
