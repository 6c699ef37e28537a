#pragma once

#include "engine/content/call.hpp"
#include "engine/render/visual.hpp"

namespace engine {

/// Something that takes the touches on its object's box, and keeps them from whatever lies under it.
/// Points are pixels from the bottom left of the screen.
class Control : public Visual {
 public:
  static void describe(Type<Control>& type);

  /// When false it is dimmed, and still blocks, but does not answer.
  bool interactable = true;

  /// Whether a point is on the box, grown by the `padding`.
  bool covers(Vec2 point) const;
  /// What it is bound to.
  virtual Calls calls() const { return {}; }
  void shade(Brush& brush) const override;

  virtual void onPointerDown(Vec2 /*point*/) {}
  virtual void onPointerMove(Vec2 /*point*/) {}
  /// `tapped` is false when the finger lifted elsewhere, or the touch was taken away.
  virtual void onPointerUp(bool /*tapped*/) {}
  /// Whether a scroll view around it may take a moving finger away.
  virtual bool yieldsToScrolling() const { return true; }
  /// Whether a finger may slide from this control straight onto another such.
  virtual bool slides() const { return false; }

 protected:
  Vec2 toLocal(Vec2 point) const;
  void onLoad() override { check(calls(), object()); }

 private:
  float padding_ = 0;
  Color disabledTint_{0.55f, 0.55f, 0.6f, 1};
};

/// Swallows touches: the shade and the panel of a popup.
class Blocker final : public Control {
 public:
  static void describe(Type<Blocker>& type) { type.extends<Control>(); }
};

/// Calls methods when it is pressed, released or tapped, and dips while it is held.
class Button : public Control {
 public:
  static void describe(Type<Button>& type);

  Calls calls() const override;
  void shade(Brush& brush) const override;
  void onPointerDown(Vec2 point) override;
  void onPointerUp(bool tapped) override;
  bool slides() const override { return slides_; }

 protected:
  virtual void onTap() { run(onClick_, object()); }

 private:
  void onUpdate() override;
  void onDisable() override { depth_ = 0; }

  Calls onClick_, onPress_, onRelease_;
  float dip_ = 0.07f;  ///< The share of its size that it loses when held.
  bool slides_ = false;
  int fingers_ = 0;
  float depth_ = 0;  ///< How far it has dipped, from 0 to 1.
};

/// A switch. It shows one object while it is on, and another while it is off.
class Toggle final : public Button {
 public:
  static void describe(Type<Toggle>& type);

  bool isOn() const { return isOn_; }
  /// Does not call `onChange`; only the player does.
  void setOn(bool on);
  Calls calls() const override { return onChange_; }

 private:
  void onLoad() override;
  void onTap() override;

  bool isOn_ = false;
  Ref<Object> on_, off_;
  Calls onChange_;
};

class Image;

/// A value from 0 to 1, chosen along the width of its box.
class Slider final : public Control {
 public:
  static void describe(Type<Slider>& type);

  float value() const { return value_; }
  /// Does not call `onChange`; only the player does.
  void setValue(float value);
  Calls calls() const override { return onChange_; }
  void onPointerDown(Vec2 point) override { onPointerMove(point); }
  void onPointerMove(Vec2 point) override;
  bool yieldsToScrolling() const override { return false; }

 private:
  void onLoad() override;

  float value_ = 0;
  Ref<Image> bar_;
  Ref<Object> knob_;
  Calls onChange_;
};

}  // namespace engine
