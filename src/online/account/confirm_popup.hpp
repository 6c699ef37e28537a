#pragma once

#include <functional>

#include "core/behaviour.hpp"
#include "online/account/account_messages.hpp"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace online {

/// The message popup that the account screens share: OK alone, or Yes and No.
class ConfirmPopup final : public core::Behaviour {
 public:
  using Action = std::function<void()>;
  static void describe(engine::Type<ConfirmPopup>& type);

  /// Sets the title, the text and what each button does; with no `aN` there is no No. It neither shows nor
  /// hides the popup.
  void SetUp(std::string_view t, std::string_view c, Action aY, Action aN);
  /// Shows a message. OK hides it, and then runs `then`.
  void tell(const Message& message, Action then = {});
  /// Shows a question. Either answer hides it, and Yes then runs `ifYes`.
  void ask(const Message& question, Action ifYes);
  /// Shows a question whose Yes gives something up, beside the better way that `btnOther` offers: it hides
  /// the popup and runs `instead`.
  void ask(const Message& question, Action ifYes, Action instead);

 private:
  Action hideAnd(Action action);
  static void answer(const Action& action);

  engine::Ref<engine::Text> title, content;
  engine::Ref<engine::Object> btnOK, btnNo;
  engine::Ref<engine::Object> btnOther;  ///< The better way, when a question offers one.
  engine::Ref<engine::Object> okLabel_, yesLabel_;
  engine::Ref<engine::Image> okSkin_;
  std::vector<const engine::Sprite*> okSkins_;  ///< For OK or Yes, and for a Yes that gives something up.
  Action onOk_, onNo_, onOther_;
};

}  // namespace online
