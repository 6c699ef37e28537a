#include "engine/base/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointers.hpp"
#include "engine/ui/text_field.hpp"
#include "online/account/account_screen.hpp"
#include "online/account/confirm_popup.hpp"

namespace online {
namespace {

using platform::Accounts;

/// What the three panels that take an email and a password share.
class EmailPanel : public core::Behaviour {
 public:
  static void describe(engine::Type<EmailPanel>& type) {
    using E = EmailPanel;
    type.field("emailInput", &E::emailInput)
        .field("passwordInput", &E::passwordInput)
        .field("retypePasswordInput", &E::retypePasswordInput)
        .field("eyeButton", &E::eyeButton)
        .field("eyes", &E::eyes)
        .field("cmPopup", &E::cmPopup)
        .field("accountPopup", &E::accountPopup)
        .field("processing", &E::processing)
        .method("Close", &E::Close)
        .method("TogglePasswordVisibility", &E::TogglePasswordVisibility);
  }

  void TogglePasswordVisibility() {
    click();
    showPassword(!showPwd);
  }

  void Close() {
    click();
    object().setActive(false);
  }

 protected:
  using Credential = platform::EmailCredential;
  using Request = void (Accounts::*)(const Credential&, platform::Completion);

  /// What was typed, if it is worth sending; if not, the popup says why.
  std::optional<Credential> checkedInput() {
    click();
    world().pointers().focus = nullptr;  // Or the keyboard would reach through the overlay.
    auto credential = typedCredential(emailInput->text(), passwordInput->text());
    const std::string retyped = retypePasswordInput ? retypePasswordInput->text() : credential.password;
    const auto objection = objectionTo(credential, retyped);
    if (!objection) return credential;
    cmPopup->tell(*objection);
    return std::nullopt;
  }

  /// Sends the request, and words a failure with `explain`.
  void send(Request request, const Credential& credential, Message (*explain)(const platform::Failure&)) {
    const auto finish = [this, explain](const std::optional<platform::Failure>& failure) {
      processing->setActive(false);
      if (!failure) SignInPopup::SaveProvider(settings(), Provider::EMAIL);
      accountPopup->CheckUser();  // A failure too may have ended the session.
      if (!failure) return welcome(service<Accounts>().currentUser()->email);
      engine::log::info("{} failed: {}", type().name, failure->message);
      cmPopup->tell(explain(*failure));
    };
    processing->setActive(true);
    (service<Accounts>().*request)(credential, callback(finish));
  }

  /// Shows a message whose OK closes this panel too.
  void tellAndClose(const Message& message) {
    cmPopup->tell(message, callback([this] { object().setActive(false); }));
  }

  engine::Ref<ConfirmPopup> cmPopup;

 private:
  /// The request has succeeded.
  virtual void welcome(const std::string& email) = 0;

  void onEnable() override {
    showPassword(false);
    emailInput->focus();
  }

  void showPassword(bool shown) {
    showPwd = shown;
    eyeButton->sprite = eyes.at(shown ? 1 : 0);
    passwordInput->masked = !shown;
    if (retypePasswordInput) retypePasswordInput->masked = !shown;
  }

  engine::Ref<engine::TextField> emailInput, passwordInput;
  engine::Ref<engine::TextField> retypePasswordInput;  ///< Only when signing up.
  engine::Ref<engine::Image> eyeButton;
  std::vector<const engine::Sprite*> eyes;  ///< For a hidden password, and for a shown one.
  engine::Ref<SignInPopup> accountPopup;
  engine::Ref<engine::Object> processing;  ///< The busy overlay.
  bool showPwd = false;
};

/// Signs in to an account that exists.
class LoginEmail final : public EmailPanel {
 public:
  static void describe(engine::Type<LoginEmail>& type) {
    type.extends<EmailPanel>().method("Login", &LoginEmail::Login);
  }

  void Login() {
    if (const auto input = checkedInput()) send(&Accounts::signIn, *input, loginFailure);
  }

 private:
  void welcome(const std::string& email) override {
    tellAndClose({"Welcome!", fmt::format("Login successful. You're now signed in as {}.",
                                          email.empty() ? "your account" : email)});
  }
};
REGISTER_COMPONENT(LoginEmail);

/// Creates an account.
class SignUpEmail final : public EmailPanel {
 public:
  static void describe(engine::Type<SignUpEmail>& type) {
    type.extends<EmailPanel>()
        .field("loginPopup", &SignUpEmail::loginPopup)
        .method("RegisterUser", &SignUpEmail::RegisterUser);
  }

  void RegisterUser() {
    if (const auto input = checkedInput()) send(&Accounts::createUser, *input, signUpFailure);
  }

 private:
  void welcome(const std::string&) override {
    object().setActive(false);
    loginPopup->object().setActive(false);
    cmPopup->tell({"Account created!", "Let’s get started."});
  }

  engine::Ref<LoginEmail> loginPopup;  ///< The panel that opened this one.
};
REGISTER_COMPONENT(SignUpEmail);

/// Gives a guest an email and a password.
class LinkToEmail final : public EmailPanel {
 public:
  static void describe(engine::Type<LinkToEmail>& type) {
    type.extends<EmailPanel>().method("RegisterUser", &LinkToEmail::RegisterUser);
  }

  void RegisterUser() {
    if (const auto input = checkedInput()) LinkAccountEmail(input->email, input->password);
  }

  void LinkAccountEmail(const std::string& email, const std::string& password) {
    send(&Accounts::link, {email, password}, linkFailure);
  }

 private:
  void welcome(const std::string& email) override {
    tellAndClose({"Success!", "Your account has been linked. Email: " + email});
  }
};
REGISTER_COMPONENT(LinkToEmail);

}  // namespace
}  // namespace online
