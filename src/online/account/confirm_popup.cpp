/*
 * Runs one popup that serves as a message, a yes-or-no question or a question with a third way
 * out. Both tell and ask go through SetUp, which resets the buttons, labels and actions left by
 * the previous use, and then show the popup. A button press reaches answer, which runs the stored
 * action; hideAnd has wrapped it so that the popup closes first.
 */
#include "online/account/confirm_popup.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace online {

REGISTER_COMPONENT(ConfirmPopup);

void ConfirmPopup::describe(engine::Type<ConfirmPopup>& type) {
  type.field("title", &ConfirmPopup::title)
      .field("content", &ConfirmPopup::content)
      .field("btnOK", &ConfirmPopup::btnOK)
      .field("btnNo", &ConfirmPopup::btnNo)
      .field("btnOther", &ConfirmPopup::btnOther)
      .field("okLabel", &ConfirmPopup::okLabel_)
      .field("yesLabel", &ConfirmPopup::yesLabel_)
      .field("okSkin", &ConfirmPopup::okSkin_)
      .field("okSkins", &ConfirmPopup::okSkins_)
      .method("OK", [](ConfirmPopup& popup) { answer(popup.onOk_); })
      .method("No", [](ConfirmPopup& popup) { answer(popup.onNo_); })
      .method("Other", [](ConfirmPopup& popup) { answer(popup.onOther_); });
}

void ConfirmPopup::SetUp(std::string_view t, std::string_view c, Action aY, Action aN) {
  title->setLiteral(t);
  content->setLiteral(c);
  onOk_ = std::move(aY);
  onNo_ = std::move(aN);
  // The presence of a No action alone makes this a question, and swaps the OK label for the Yes
  // label.
  const bool isQuestion = onNo_ != nullptr;
  btnNo->setActive(isQuestion);
  yesLabel_->setActive(isQuestion);
  okLabel_->setActive(!isQuestion);
  // Clears what a three-way question may have left behind, so that such a question must add its
  // third button after this call.
  onOther_ = nullptr;
  btnOther->setActive(false);
  okSkin_->sprite = okSkins_.at(0);
}

void ConfirmPopup::tell(const Message& message, Action then) {
  SetUp(message.title, message.text, hideAnd(std::move(then)), nullptr);
  object().setActive(true);
}

void ConfirmPopup::ask(const Message& question, Action ifYes) {
  // The wrapped nullptr is still a callable action that just hides the popup. A bare nullptr would
  // drop the No button.
  SetUp(question.title, question.text, hideAnd(std::move(ifYes)), hideAnd(nullptr));
  object().setActive(true);
}

void ConfirmPopup::ask(const Message& question, Action ifYes, Action instead) {
  ask(question, std::move(ifYes));
  onOther_ = hideAnd(std::move(instead));
  btnOther->setActive(true);
  // The better way takes the main button's place, and Yes shows that it costs something.
  okSkin_->sprite = okSkins_.at(1);
}

ConfirmPopup::Action ConfirmPopup::hideAnd(Action action) {
  return [this, action = std::move(action)] {
    // Hides before acting, because the action may show this same popup again with a new message,
    // which hiding afterwards would close.
    object().setActive(false);
    if (action) action();
  };
}

void ConfirmPopup::answer(const Action& action) {
  click();
  // A copy runs, since the action may set the popup up anew.
  if (action) Action{action}();
}

}  // namespace online
