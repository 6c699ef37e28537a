#include "online/account/confirm_popup.hpp"

#include "engine/ui/text.hpp"

namespace online {

REGISTER_COMPONENT(ConfirmPopup);

void ConfirmPopup::describe(engine::Type<ConfirmPopup>& type) {
  type.field("title", &ConfirmPopup::title)
      .field("content", &ConfirmPopup::content)
      .field("btnOK", &ConfirmPopup::btnOK)
      .field("btnNo", &ConfirmPopup::btnNo)
      .field("okLabel", &ConfirmPopup::okLabel_)
      .field("yesLabel", &ConfirmPopup::yesLabel_)
      .method("OK", [](ConfirmPopup& popup) { answer(popup.onOk_); })
      .method("No", [](ConfirmPopup& popup) { answer(popup.onNo_); });
}

void ConfirmPopup::SetUp(std::string_view t, std::string_view c, Action aY, Action aN) {
  title->setLiteral(t);
  content->setLiteral(c);
  onOk_ = std::move(aY);
  onNo_ = std::move(aN);
  const bool isQuestion = onNo_ != nullptr;
  btnNo->setActive(isQuestion);
  yesLabel_->setActive(isQuestion);
  okLabel_->setActive(!isQuestion);
}

void ConfirmPopup::tell(const Message& message, Action then) {
  SetUp(message.title, message.text, hideAnd(std::move(then)), nullptr);
  object().setActive(true);
}

void ConfirmPopup::ask(const Message& question, Action ifYes) {
  SetUp(question.title, question.text, hideAnd(std::move(ifYes)), hideAnd(nullptr));
  object().setActive(true);
}

ConfirmPopup::Action ConfirmPopup::hideAnd(Action action) {
  return [this, action = std::move(action)] {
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
