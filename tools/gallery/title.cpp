#include "core/keys.hpp"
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
  driver.waitUntil([&] { return core::LoadingControl::Instance && driver.world().loadProgress() > 0.6f; });
  album.picture(driver, "title_loading");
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
