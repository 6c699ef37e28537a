/*
 * Shows who is signed in and runs guest sign-in, sign-out and account deletion. Requests to the
 * account service answer through callbacks, with the processing overlay up in between, and
 * CheckUser then redraws the screen from the service's current user. Sign-out and deletion first
 * ask through the shared ConfirmPopup, and both end in startAfresh, which clears the settings and
 * restarts at the title. How the user signed in is kept in the settings, so the email panels can
 * record it through the static SaveProvider.
 */
#include "online/account/account_screen.hpp"

#include "core/restart.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/text.hpp"
#include "online/account/confirm_popup.hpp"
#include "platform/online/documents.hpp"

namespace online {
namespace {

using platform::Accounts;
using Outcome = std::optional<platform::Failure>;

constexpr const char* deletionWarning =
    "You are about to permanently delete your account and all associated data, including:\n"
    "+Game progress\n+Collected items\n+Purchase history(if applicable).\n"
    "This will not delete your Google account. It will only remove your in-game data stored in our system.\n"
    "This action cannot be undone.Are you sure you want to proceed ?";

constexpr const char* guestLeavingTitle = "Log out of this guest account?";
constexpr const char* guestLeavingText =
    "You are playing as a guest, with no email or password. Once you log out, this progress will be gone "
    "from the device, and a guest account can't be signed back into.\nLink an email first to keep it.";

}  // namespace

REGISTER_COMPONENT(SignInPopup);

void SignInPopup::describe(engine::Type<SignInPopup>& type) {
  using S = SignInPopup;
  type.field("textMessage", &S::textMessage)
      .field("btnPlayAsGuest", &S::btnPlayAsGuest)
      .field("btnSignUpEmail", &S::btnSignUpEmail)
      .field("btnLinkToEmail", &S::btnLinkToEmail)
      .field("bottomBtn", &S::bottomBtn)
      .field("popupLoginEmail", &S::popupLoginEmail)
      .field("popupLinkEmail", &S::popupLinkEmail)
      .field("cmPopup", &S::cmPopup)
      .field("processing", &S::processing)
      .method("OnPlayAsGuestClicked", &S::OnPlayAsGuestClicked)
      .method("ClickLoginEmail", &S::ClickLoginEmail)
      .method("ClickLinkToEmail", &S::ClickLinkToEmail)
      .method("Open", &S::Open)
      .method("Close", &S::Close)
      .method("LogoutUser", &S::LogoutUser)
      .method("OnDeleteAccountButtonClicked", &S::OnDeleteAccountButtonClicked);
}

void SignInPopup::SaveProvider(platform::Settings& settings, Provider provider) {
  // The enumerator's position is what gets stored: 0 for ANONYMOUS, 1 for EMAIL, 2 for GOOGLE.
  // Reordering the enum would change the meaning of values already saved.
  settings.set(core::keys::Provider, static_cast<int>(provider));
  settings.flush();
  engine::log::debug("Signed in with provider {}", static_cast<int>(provider));
}

Provider SignInPopup::LoadProvider(const platform::Settings& settings) {
  // The number is cast without a range check, so a comparison with a named provider is simply
  // false for any other value.
  return static_cast<Provider>(settings.get(core::keys::Provider));
}

void SignInPopup::CheckUser() {
  const auto& user = service<Accounts>().currentUser();
  textMessage->setLiteral(
      user ? fmt::format("User is already logged in: {}\n\n UID : {}", user->email, user->id)
           : "Avoid losing your game progress. Sign in to save your data!");
  btnPlayAsGuest->setActive(!user);
  btnSignUpEmail->setActive(!user);
  // Linking is offered to guests only. Whether there is a user comes from the service, but the
  // provider comes from the settings, so it has to be saved before this runs.
  btnLinkToEmail->setActive(user && LoadProvider(settings()) == Provider::ANONYMOUS);
  bottomBtn->setActive(user.has_value());
}

void SignInPopup::open(engine::Object& panel) {
  click();
  panel.setActive(true);
}

void SignInPopup::Close() {
  click();
  object().setActive(false);
}

void SignInPopup::OnPlayAsGuestClicked() {
  click();
  processing->setActive(true);
  service<Accounts>().signInAsGuest(callback([this](const Outcome& failure) {
    // Comes before the outcome is looked at, so that the overlay goes away on failure as well as
    // on success.
    processing->setActive(false);
    if (failure) {
      engine::log::info("The guest sign-in failed: {}", failure->message);
      return cmPopup->tell(guestFailure(*failure));
    }
    // Saved before CheckUser, which reads it back to decide on the link button. A failure has
    // returned by now and leaves the stored provider alone.
    SaveProvider(settings(), Provider::ANONYMOUS);
    CheckUser();
    cmPopup->tell({"Welcome, Guest!", "You have successfully signed in as a guest."});
  }));
}

void SignInPopup::LogoutUser() {
  click();
  // Both questions below share this action, and nothing is signed out or cleared until the player
  // confirms.
  const auto leave = callback([this] {
    service<Accounts>().signOut();
    startAfresh();
  });
  const auto& user = service<Accounts>().currentUser();
  // Asks the service's user rather than the stored provider, since what matters is whether this
  // account can be signed back into.
  if (user && user->isAnonymous()) {
    // A guest has nothing to sign back in with, so the copy on the server is out of reach once the session
    // ends. Linking an email keeps the account, and with it the progress.
    return cmPopup->ask({guestLeavingTitle, guestLeavingText}, leave,
                        callback([this] { popupLinkEmail->setActive(true); }));
  }
  const Message question{
      "Are you sure you want to log out?",
      "Logging out will end your session, and you will need to log in again to access your account."};
  cmPopup->ask(question, leave);
}

void SignInPopup::OnDeleteAccountButtonClicked() {
  click();
  cmPopup->ask({"Delete Your Account?", deletionWarning}, callback([this] { deleteAccount(); }));
}

void SignInPopup::deleteAccount() {
  // Ends both steps of the deletion: it receives the failure of either, or the success of the
  // second. The screen is redrawn before the message, as the current user may have changed.
  const auto finish = callback([this](const Outcome& failure) {
    processing->setActive(false);
    CheckUser();
    if (failure) return cmPopup->tell({"Failed to delete account.", failure->message});
    // The restart waits for OK, so that the player can read the message first.
    cmPopup->tell({"Thank you for being with us.", "The account has been deleted successfully."},
                  callback([this] { startAfresh(); }));
  });
  processing->setActive(true);
  // The documents go first, and the account is deleted only once that has succeeded. A failure
  // here goes straight to finish and leaves the account in place, so the player is still signed in
  // and can try again.
  service<platform::Documents>().remove([&accounts = service<Accounts>(), finish](const Outcome& failure) {
    if (failure) return finish(failure);
    accounts.deleteUser(finish);
  });
}

void SignInPopup::startAfresh() {
  // Clears before the restart, so that the title doesn't start with the old user's values. The
  // provider and the tower's progress are among the settings that go.
  settings().clear();
  core::restartAtTitle(settings());
}

}  // namespace online
