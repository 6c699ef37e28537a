/*
 * Holds small, independent menu components that share no state. Two refit their object in each
 * late update, one resizes a bubble when its text changes, and the others show tips, a panel or a
 * stored number when called.
 */
#include "menus/hub/widgets.hpp"

#include "core/loading_screen.hpp"
#include "core/numbers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "platform/safe_area.hpp"

namespace menus {

REGISTER_COMPONENT(FixBGMainMenu);
REGISTER_COMPONENT(CanvasHelper);
REGISTER_COMPONENT(ResizeImageToFitText);
REGISTER_COMPONENT(TextipMenu);
REGISTER_COMPONENT(UIMenuControl);
REGISTER_COMPONENT(textControl);

using engine::Vec2;

void FixBGMainMenu::describe(engine::Type<FixBGMainMenu>& type) {
  type.field("checkPoint1", &FixBGMainMenu::checkPoint1);
}

// After the hub has fitted the camera, whose size this depends on as much as on the screen's.
void FixBGMainMenu::onLateUpdate() {
  if (!world().camera || !checkPoint1) return;
  // The child's local position does not change with this object's own scale, so the result does
  // not build up from frame to frame. A view corner at (8, 4.5) and a child at (10, 5) need 0.8
  // and 0.9.
  const Vec2 needed = world().camera->view().max / Vec2{checkPoint1->localPosition()};
  // The larger factor covers both axes; the smaller would leave a gap on one.
  const float scale = std::max(std::abs(needed.x), std::abs(needed.y));
  object().setLocalScale({scale, scale, 1});
}

void CanvasHelper::onLateUpdate() { object().setAnchors(service<platform::SafeArea>().shares); }

void ResizeImageToFitText::describe(engine::Type<ResizeImageToFitText>& type) {
  using R = ResizeImageToFitText;
  type.field("textComponent", &R::textComponent).field("imageRectTransform", &R::imageRectTransform);
  type.field("padding", &R::padding);
}

// The remembered text starts as an empty optional, which differs even from an empty string, so the
// first call sizes the bubble. After that only a new text does, not a change of padding. With a
// padding of 10, a text of 100 by 20 gives 180 + 20 by 100 + 20, that is 200 by 120.
void ResizeImageToFitText::onUpdate() {
  constexpr Vec2 growth{1.8f, 5};
  if (!textComponent || !imageRectTransform || previousText == textComponent->text()) return;
  previousText = textComponent->text();
  imageRectTransform->setSize(textComponent->textSize() * growth + 2 * padding);
}

void TextipMenu::describe(engine::Type<TextipMenu>& type) {
  type.field("t", &TextipMenu::t).field("txt", &TextipMenu::txt);
  type.method("acticeT", &TextipMenu::acticeT).method("ChangeText", &TextipMenu::ChangeText);
}

void TextipMenu::ChangeText() {
  txt->setText(world().cosmeticRandom().pick(core::LoadingControl::Instance->ListTip));
}

void UIMenuControl::describe(engine::Type<UIMenuControl>& type) {
  type.field("animator", &UIMenuControl::animator).method("EndOut", &UIMenuControl::EndOut);
  type.method("Active", &UIMenuControl::Active).method("DeActive", &UIMenuControl::DeActive);
}

void UIMenuControl::Active() {
  object().setActive(true);
  animator->play("OnUi");
}

// Only starts the closing clip. The object stays active until EndOut is called, or the clip would
// not be seen.
void UIMenuControl::DeActive() { animator->play("OutUi"); }

void textControl::describe(engine::Type<textControl>& type) {
  type.field("txt", &textControl::txt).field("value", &textControl::value);
  type.method("Change", &textControl::Change);
}

std::string textControl::GetString(float value) { return core::compact(value); }

void textControl::Change() { txt->setText(GetString(settings().getFloat(value))); }

}  // namespace menus
