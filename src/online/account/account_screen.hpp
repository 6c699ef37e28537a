#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace online {

class ConfirmPopup;

/// How the current user signed in; stored under "Provider".
enum class Provider { ANONYMOUS, EMAIL, GOOGLE };

/// The account screen: who is signed in, and the ways to sign in, link, sign out and delete the account.
class SignInPopup final : public core::Behaviour {
 public:
  static void describe(engine::Type<SignInPopup>& type);
  static void SaveProvider(platform::Settings& settings, Provider provider);
  static Provider LoadProvider(const platform::Settings& settings);

  /// Shows the status line and the buttons that fit the current user.
  void CheckUser();

  void OnPlayAsGuestClicked();
  void ClickLoginEmail() { open(*popupLoginEmail); }
  void ClickLinkToEmail() { open(*popupLinkEmail); }
  void LogoutUser();
  void OnDeleteAccountButtonClicked();
  void Open() { open(object()); }
  void Close();

 private:
  void onEnable() override { CheckUser(); }
  static void open(engine::Object& panel);
  void deleteAccount();
  void startAfresh();

  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Object> btnPlayAsGuest, btnSignUpEmail, btnLinkToEmail;
  engine::Ref<engine::Object> bottomBtn;  ///< Holds the sign-out and delete buttons.
  engine::Ref<engine::Object> popupLoginEmail, popupLinkEmail;
  engine::Ref<ConfirmPopup> cmPopup;
  engine::Ref<engine::Object> processing;  ///< The busy overlay.
};

}  // namespace online
