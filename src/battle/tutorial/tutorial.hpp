#pragma once

#include <string>
#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace battle {

class Guide;
class Highlight;

/// The first battle: the guide explains the display and the controls, and opens three waves. The last one
/// cannot be won, and its defeat leads to the menu.
class TutorialControl final : public core::Behaviour {
 public:
  static inline engine::Ref<TutorialControl> Instance;
  static void describe(engine::Type<TutorialControl>& type);

  void ClickSkip();  ///< The next button.
  void ForceSkip();  ///< Leaves the tutorial.
  void Skip8();      ///< The hero has reached the marker.
  void Skip14();     ///< The first wave's enemy has died.
  void Skip16();     ///< The second wave's has.
  void Skip19();     ///< The hero has.

  int countTur = 0;  ///< The step that comes next.

 private:
  using Element = engine::Ref<engine::Object> TutorialControl::*;

  /// What happens at one step.
  struct Step {
    bool awaitsPlay = false;  ///< Something in the battle starts it, not the next button.
    std::vector<Element> hides{}, shows{};
    std::vector<Element> lights{};  ///< Shown above the shade, the last on top.
    bool addsLight = false;         ///< What the step before has lit stays so.
    Element ringOn = nullptr;
    float ringScale = 1;
    void (TutorialControl::*action)() = nullptr;
    std::string_view clip{};
    std::string_view line{};  ///< "{}" is the player's name. With no line the guide steps aside.
  };
  static const std::vector<Step>& steps();
  static constexpr int atMarker = 8, afterWalker = 14, afterFlier = 16, afterDeath = 19, leaving = 20;

  /// An element above the shade, and the group that it came from.
  struct Lifted {
    engine::Ref<engine::Object> element, home;
  };

  void onCreate() override { Instance = this; }
  void onStart() override;

  void run(int index);
  void resumeAt(int index);
  void CallSkip14();
  void CallSkip16() { resumeAt(afterFlier); }
  void light(const Step& step);
  void speak(const Step& step);
  engine::Routine TypeText(engine::Ref<engine::Text> textUI, float typingSpeed);
  void openWave();
  void openLastWave();
  void leave();

  engine::Ref<engine::Object> CanvasTur;     ///< The shade with the guide.
  engine::Ref<engine::Object> ImgcanvasTur;  ///< The layer above the shade.
  engine::Ref<Highlight> Eff;                ///< The ring behind what is lit,
  engine::Ref<Highlight> frame_;             ///< and the frame around it.
  engine::Ref<Guide> guide_;
  engine::Ref<engine::Animator> anim;  ///< His gestures.
  engine::Ref<engine::Text> tttt;      ///< His speech.
  engine::Ref<engine::Object> btnNext, btnSkip;
  engine::Ref<engine::Object> MoveTor;    ///< The marker to walk to,
  engine::Ref<engine::Object> walkHint_;  ///< and the hand that shows how.

  // The parts of the battle display.
  engine::Ref<engine::Object> TopUi, ava, nameTextObj, pas1, pas2, pas3, pausebt, Timeobj, modeplay, wave,
      misson;
  engine::Ref<engine::Object> BottomUi, move, jump, dash, skill1, skill2, skill3, attack;

  std::vector<Lifted> lifted_;
};

}  // namespace battle
