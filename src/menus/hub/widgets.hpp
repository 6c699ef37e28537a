#pragma once

#include <optional>
#include <string>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The menu's small widgets.
namespace menus {

/// Scales the menu's background so that it covers the screen.
class FixBGMainMenu final : public core::Behaviour {
 public:
  static void describe(engine::Type<FixBGMainMenu>& type);

 private:
  void onLateUpdate() override;

  engine::Ref<engine::Object> checkPoint1;  ///< A child that must reach the screen's top right corner.
};

/// Fits its box to the part of the screen that no notch or rounded corner hides.
class CanvasHelper final : public core::Behaviour {
  void onLateUpdate() override;
};

/// Sizes a bubble to its text.
class ResizeImageToFitText final : public core::Behaviour {
 public:
  static void describe(engine::Type<ResizeImageToFitText>& type);

 private:
  void onCreate() override { onUpdate(); }
  void onUpdate() override;

  engine::Ref<engine::Text> textComponent;
  engine::Ref<engine::Object> imageRectTransform;  ///< The bubble.
  float padding = 10;
  std::optional<std::string> previousText;
};

/// The hub's line of tips. Its clip calls the two methods.
class TextipMenu final : public core::Behaviour {
 public:
  static void describe(engine::Type<TextipMenu>& type);

  void acticeT() { t->setActive(true); }
  /// Picks one of the loading screen's tips.
  void ChangeText();

 private:
  void onEnable() override { t->setActive(false); }

  engine::Ref<engine::Object> t;
  engine::Ref<engine::Text> txt;
};

/// A panel that plays a clip as it comes and as it goes.
class UIMenuControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<UIMenuControl>& type);

  void Active();
  void DeActive();
  void EndOut() { object().setActive(false); }

 private:
  engine::Ref<engine::Animator> animator;
};

/// A label that shows a float of the settings store.
class textControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<textControl>& type);
  static std::string GetString(float value);

  void Change();

 private:
  engine::Ref<engine::Text> txt;
  std::string value;  ///< The key.
};

}  // namespace menus
