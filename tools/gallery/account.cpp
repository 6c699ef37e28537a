/*
 * Walks through the account popups and then the cloud save and load popups in one running game,
 * taking a picture at each stop. Each tap starts from the screen that the one before it left open,
 * so no step can be moved or dropped alone. The player's settings are written before the menu is
 * entered, and changed again between the save and the load.
 */
#include "core/keys.hpp"
#include "gallery.hpp"
#include "menus/hub/notice.hpp"

namespace {

// The tap comes first so that the typed text goes to this field. Both the sign-in and the link
// popup are filled this way, so whichever form is open receives it.
void fill(playtest::Driver& driver, const std::string& field, const std::string& text) {
  driver.tap("Form/" + field);
  driver.type(text);
  driver.step();
}

}  // namespace

GALLERY(account) {
  namespace keys = core::keys;
  playtest::prepareReturningPlayer(driver);
  driver.settings().set(keys::name, "Brannoch");
  driver.settings().set(keys::gold, 12345);
  driver.settings().set(keys::gem, 240);
  playtest::enterMenu(driver);
  driver.tap("MenuControl.settingBt");
  album.screen(driver, "account_settings");
  driver.tap("SignInPopup.Open");
  album.screen(driver, "account_signed_out");

  driver.tap("SignInPopup.ClickLoginEmail");
  fill(driver, "Email", "brannoch@example.org");
  fill(driver, "Password", "hold the line");
  album.screen(driver, "account_sign_in");
  driver.tap("Actions/Other");
  album.screen(driver, "account_sign_up");
  driver.tap("SignUpEmail.Close");
  driver.tap("LoginEmail.Close");

  driver.tap("SignInPopup.OnPlayAsGuestClicked");
  album.screen(driver, "account_message");
  driver.tap("ConfirmPopup.OK");
  album.screen(driver, "account_guest");
  driver.tap("SignInPopup.LogoutUser");
  album.screen(driver, "account_guest_log_out");
  driver.tap("ConfirmPopup.Other");
  fill(driver, "Email", "brannoch.of.the.long.watch@example.org");
  fill(driver, "Password", "hold the line");
  driver.tap("LinkToEmail.TogglePasswordVisibility");
  album.screen(driver, "account_link");
  driver.tap("LinkToEmail.RegisterUser");
  driver.tap("ConfirmPopup.OK");
  album.screen(driver, "account_signed_in");
  driver.tap("SignInPopup.OnDeleteAccountButtonClicked");
  album.screen(driver, "account_delete");
  driver.tap("ConfirmPopup.No");
  driver.tap("SignInPopup.Close");

  driver.tap("SaveGame.SaveBt");
  album.screen(driver, "account_save");
  driver.tap("SaveGaemUIControl.Oke");
  driver.wait(4);
  // Changed after the save was confirmed, so that the running game no longer matches it: gold, for
  // one, goes from 12345 to 876543 before the load popup opens.
  driver.settings().set(keys::name, "Wilhelmina Wyrmw");
  driver.settings().set(keys::levelnv, 24);
  driver.settings().set(keys::gold, 876543);
  driver.tap("SaveGame.LoadBt");
  album.screen(driver, "account_load");
  driver.tap("SaveGaemUIControl.cancle");
  // Comes after the ordinary save and load pictures, because both popups are now opened again over
  // the replaced documents. Each is cancelled, so neither choice is carried out.
  driver.game().online().documents.replace("{}", [](const auto&) {});
  driver.wait(4);
  driver.tap("SaveGame.SaveBt");
  album.screen(driver, "account_save_unreadable");
  driver.tap("SaveGaemUIControl.cancle");
  driver.tap("SaveGame.LoadBt");
  album.screen(driver, "account_load_unreadable");
  driver.tap("SaveGaemUIControl.cancle");
  // Both notices are raised directly by number, without a failing exchange to provoke them.
  for (const auto& [number, name] : {std::pair{menus::notice::serverSentNoCopy, "account_sent_no_copy"},
                                     std::pair{menus::notice::serverTookNoCopy, "account_took_no_copy"}}) {
    menus::showNotice(number);
    album.screen(driver, name);
    driver.wait(3);
  }
  // Switched on by hand and not switched off again, so this has to stay the last picture.
  driver.world().stage().findChild("CloudBusy")->setActive(true);
  album.screen(driver, "account_busy");
}
