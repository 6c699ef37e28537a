#pragma once

#include <array>
#include <string_view>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace battle {
class Guide;
class Highlight;
}  // namespace battle

namespace menus {

/// The values of "ftur": how far the tour has come, between scenes.
namespace tour {
inline constexpr int notStarted = 0, battlePending = 1, equipmentPending = 3, inEquipment = 4, over = 7;
}

/// The tour of the menus (the template "tutorial"). It covers the screen, points at one control at a time,
/// and does that control's work when the place is tapped.
class TutorialMenu final : public core::Behaviour {
 public:
  static inline engine::Ref<TutorialMenu> Instance;
  static void describe(engine::Type<TutorialMenu>& type);

  /// Makes a tour, which one of the `Init`s must then start.
  static TutorialMenu& open(engine::Object& canvas);
  /// Starts at the beginning if `first`; otherwise at the way to the gear after a battle, or in the equipment
  /// screen.
  void Init(bool first);
  /// The short form after the first defeat.
  void Init();
  void ClickButton();      ///< What is pointed at.
  void ClickButtonSkip();  ///< Goes on from a step that points at nothing.

 private:
  enum class Stop {
    campaign,
    level,
    fight,
    victory,
    equipment,
    item,
    wear,
    back,
    upgradeTab,
    upgrade,
    farewell,
    defeat
  };
  struct Step;
  static const Step& stepAt(Stop stop);

  void onLateUpdate() override { showPointer(); }
  void show(Stop stop);
  void showPointer() const;
  void showOverEndPanel(Stop stop);

  engine::Ref<battle::Guide> guide_;  ///< He says the captions.
  engine::Ref<engine::Animator> anim;
  engine::Ref<battle::Highlight> Effect;  ///< The opening in the shade, with the hand and the button.
  engine::Ref<engine::Object> ring_;      ///< The part of it that a step scales.
  engine::Ref<engine::Object> shade_;     ///< The unbroken shade, for when nothing is pointed at.
  engine::Ref<engine::Object> skipButton_;
  engine::Ref<engine::Image> img;  ///< The emblem of what is pointed at.
  std::array<const engine::Sprite*, 9> spr{};

  Stop index = Stop::campaign;
  engine::Ref<engine::Object> target_;
};

}  // namespace menus
