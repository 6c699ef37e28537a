/*
 * Turns touches into presses, taps, switches and slider values, and runs the calls bound to them.
 * Pointer handlers change the state of a control, and `shade` shows it through the brush without
 * touching the object's transform. Bound calls are checked once on load, through the virtual
 * `calls`, so a subclass that overrides `onLoad` must still call the base.
 */
#include "engine/ui/control.hpp"

#include "engine/ui/image.hpp"

namespace engine {

REGISTER_COMPONENT(Blocker);
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);

void Control::describe(Type<Control>& type) {
  type.field("interactable", &Control::interactable)
      .field("padding", &Control::padding_)
      .field("disabledTint", &Control::disabledTint_);
}

Vec2 Control::toLocal(Vec2 point) const {
  return object().matrix().inverse().point({point, object().position().z});
}

bool Control::covers(Vec2 point) const {
  return object().matrix().project(object().box().grown(padding_)).contains(point);
}

void Control::shade(Brush& brush) const {
  if (!interactable) brush.light = brush.light * disabledTint_;
}

void Button::describe(Type<Button>& type) {
  type.extends<Control>()
      .field("onClick", &Button::onClick_)
      .field("onPress", &Button::onPress_)
      .field("onRelease", &Button::onRelease_)
      .field("dip", &Button::dip_)
      .field("slides", &Button::slides_);
}

Calls Button::calls() const {
  // Joins all three lists, so that the check on load sees each binding.
  Calls all = onClick_;
  for (const Calls* more : {&onPress_, &onRelease_}) all.insert(all.end(), more->begin(), more->end());
  return all;
}

void Button::shade(Brush& brush) const {
  Control::shade(brush);
  if (depth_ == 0) return;
  const float scale = 1 - dip_ * depth_;
  // Shrinks about the centre: at full depth a dip of 0.07 gives a scale of 0.93, and the shift of
  // 0.07 times the centre keeps that point in place. The light falls twice as far, to 0.86.
  brush.matrix = brush.matrix * Matrix::placing(object().worldBox().center() * (1 - scale), Vec2{scale});
  const float shadow = 1 - 2 * dip_ * depth_;
  brush.light = brush.light * Color{shadow, shadow, shadow, 1};
}

void Button::onPointerDown(Vec2) {
  // Only the first finger presses and only the last one to lift releases, so a second finger in
  // between runs nothing.
  if (fingers_++ > 0) return;
  depth_ = 1;
  run(onPress_, object());
}

void Button::onPointerUp(bool tapped) {
  if (--fingers_ > 0) return;
  run(onRelease_, object());
  // `interactable` is read at the lift, so a button that was disabled during the touch still runs
  // its release calls but does not count as tapped.
  if (tapped && interactable) onTap();
}

void Button::onUpdate() {
  constexpr float riseSeconds = 0.1f;
  // Rises by a sixth each step, so in six steps. It uses the fixed step, not the scaled delta, and
  // so works while game time is stopped.
  if (fingers_ == 0) depth_ = moveTowards(depth_, 0, Time::step / riseSeconds);
}

void Toggle::describe(Type<Toggle>& type) {
  type.extends<Button>()
      .field("isOn", &Toggle::isOn_)
      .field("on", &Toggle::on_)
      .field("off", &Toggle::off_)
      .field("onChange", &Toggle::onChange_);
}

void Toggle::onLoad() {
  Control::onLoad();
  // Brings the two objects in line with the loaded value, without running `onChange`.
  setOn(isOn_);
}

void Toggle::setOn(bool on) {
  isOn_ = on;
  if (on_) on_->setActive(on);
  if (off_) off_->setActive(!on);
}

void Toggle::onTap() {
  // Switched first, so the bound calls already see the new state.
  setOn(!isOn_);
  run(onChange_, object());
}

void Slider::describe(Type<Slider>& type) {
  type.extends<Control>()
      .field("value", &Slider::value_)
      .field("bar", &Slider::bar_)
      .field("knob", &Slider::knob_)
      .field("onChange", &Slider::onChange_);
}

void Slider::onLoad() {
  Control::onLoad();
  setValue(value_);
}

void Slider::setValue(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
  if (bar_) bar_->fill = value_;
  // The anchors shrink to a point at that share of the parent's width, half way up.
  if (knob_) knob_->setAnchors(Rect::around({value_, 0.5f}, Vec2{0}));
}

void Slider::onPointerMove(Vec2 point) {
  const Rect box = object().box();
  const float before = value_;
  // On a box from -100 to 100, a touch at 50 gives 0.75. Past either end the value is clamped and
  // stays the same, so `onChange` is not repeated.
  setValue((toLocal(point).x - box.min.x) / box.size().x);
  if (value_ != before) run(onChange_, object());
}

}  // namespace engine
