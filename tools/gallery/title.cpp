#include <fmt/core.h>

#include "core/keys.hpp"
#include "core/levels.hpp"
#include "core/loading_screen.hpp"
#include "gallery.hpp"

GALLERY(title) {
  driver.wait(1);
  album.screen(driver, "title_naming");
  driver.tap("NameKQRMControl.RandomName");
  driver.network.up = false;
  driver.tap("NameKQRMControl.Oke");
  album.screen(driver, "title_offline");
  driver.tap("RequestInternet.ClosePopUp");
  album.screen(driver, "title");

  driver.settings().set(core::keys::tur, 2);
  driver.tap("tabtostartControl.DownNow");
  // Once it has faded in, with its bar part of the way.
  driver.waitUntil([&] {
    const core::LoadingControl* loading = core::LoadingControl::Instance;
    return loading && loading->object().opacity >= 1;
  });
  driver.step(6);
  album.picture(driver, "title_loading");
}

// Frames of a change of scene, from the menu's last to the first level's first in full view.
GALLERY(loading_fade) {
  playtest::enterMenu(driver);
  core::LoadingControl::Instance->goTo(core::sceneName({}));
  for (int frame = 0; core::LoadingControl::Instance->running(); frame += 4) {
    album.picture(driver, fmt::format("loading_fade_{:02}", frame));
    driver.step(4);
  }
  album.picture(driver, "loading_fade_end");
}

GALLERY(title_update) {
  playtest::Driver withStore({.configuration = {.storePage = "https://example.org/store"}});
  withStore.step(10);
  withStore.game().online().remoteSettings.apply(
      {{"versioncode", 99},
       {"contentUpdate", "A new watch begins! This version brings sharper swords and fewer bugs."}});
  withStore.wait(1);
  album.screen(withStore, "title_update");
}
