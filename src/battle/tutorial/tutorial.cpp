/*
 * Plays the tutorial as a numbered list of steps, with countTur naming the one that comes next.
 * The next button runs ordinary steps, while those marked awaitsPlay wait for the battle to report
 * through the Skip methods. run() sets up the display, lights parts above the shade, lets the
 * guide speak and then starts the step's action. That action may open a wave, whose outcome
 * reports back here.
 */
#include "battle/tutorial/tutorial.hpp"

#include <fmt/core.h>

#include "battle/hero/hero.hpp"
#include "battle/hud/battle_display.hpp"
#include "battle/tutorial/guide.hpp"
#include "battle/tutorial/highlight.hpp"
#include "battle/waves/wave_manager.hpp"
#include "core/loading_screen.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/utf8.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"

namespace battle {
namespace {

// At 60 frames a second this makes a little over three letters a frame.
constexpr float secondsPerLetter = 0.005f;
/// From a kill to the guide's praise.
constexpr float praiseDelay = 1;
constexpr int lastWaveSeconds = 60;

}  // namespace

REGISTER_COMPONENT(TutorialControl);

void TutorialControl::describe(engine::Type<TutorialControl>& type) {
  using T = TutorialControl;
  type.field("CanvasTur", &T::CanvasTur).field("ImgcanvasTur", &T::ImgcanvasTur);
  type.field("Eff", &T::Eff).field("frame", &T::frame_);
  type.field("MoveTor", &T::MoveTor).field("walkHint", &T::walkHint_);
  type.field("guide", &T::guide_).field("anim", &T::anim).field("tttt", &T::tttt);
  type.field("btnNext", &T::btnNext).field("btnSkip", &T::btnSkip);
  type.field("TopUi", &T::TopUi).field("ava", &T::ava).field("nameTextObj", &T::nameTextObj);
  type.field("pas1", &T::pas1).field("pas2", &T::pas2).field("pas3", &T::pas3);
  type.field("pausebt", &T::pausebt).field("Timeobj", &T::Timeobj).field("modeplay", &T::modeplay);
  type.field("wave", &T::wave).field("misson", &T::misson);
  type.field("BottomUi", &T::BottomUi).field("move", &T::move).field("attack", &T::attack);
  type.field("jump", &T::jump).field("dash", &T::dash);
  type.field("skill1", &T::skill1).field("skill2", &T::skill2).field("skill3", &T::skill3);
  type.method("ClickSkip", &T::ClickSkip).method("ForceSkip", &T::ForceSkip);
  type.method("CallSkip14", &T::CallSkip14).method("CallSkip16", &T::CallSkip16);
}

void TutorialControl::onStart() {
  // Stored at the start, so it is set even if the battle is left midway.
  settings().set(core::keys::tur, 1);
  // The guide explains these before any wave has written them.
  const std::vector<Wave>& waves = WaveManager::Instance->listWave;
  InitUIPlayerControl::Instance->ChangeStageText(1, static_cast<int>(waves.size()));
  InitUIPlayerControl::Instance->ChangeMissionText(waves.at(0).typeMission, 0, waves.at(0).countMission);
  run(0);
}

void TutorialControl::ClickSkip() {
  click();
  // The last step leaves countTur at 21, past the table, so the bound is tested before the lookup.
  // While step 8 is next, a click runs nothing.
  if (countTur <= leaving && !steps().at(countTur).awaitsPlay) run(countTur);
}

void TutorialControl::ForceSkip() {
  // Once the leaving step has run, a second press must not start the change of scene again.
  if (countTur > leaving) return;
  countTur = leaving;
  ClickSkip();
}

void TutorialControl::Skip8() { resumeAt(atMarker); }

// The delayed call goes by the name that describe() registers, so the two must agree.
void TutorialControl::Skip14() { invoke("CallSkip14", praiseDelay); }

void TutorialControl::Skip16() { invoke("CallSkip16", praiseDelay); }

void TutorialControl::CallSkip14() {
  // This happens even if the step itself has been overtaken during the delay.
  PlayerControl::Instance->OutAttackBt(false);
  resumeAt(afterWalker);
}

// He may fall to any wave.
void TutorialControl::Skip19() {
  // A death in the first wave jumps from 14 to 19 and leaves countTur at 20. A praise still
  // pending for 14 then no longer matches in resumeAt().
  if (countTur <= afterDeath) run(afterDeath);
}

/// Runs a step that was waiting for the battle, unless a death or the skip button has overtaken it.
void TutorialControl::resumeAt(int index) {
  if (countTur == index) run(index);
}

void TutorialControl::run(int index) {
  const Step& step = steps().at(index);
  // Advanced before the action runs, so that whatever the action sets off already finds the next
  // step's number.
  countTur = index + 1;
  CanvasTur->setActive(!step.line.empty());
  for (const Element element : step.hides) (this->*element)->setActive(false);
  for (const Element element : step.shows) (this->*element)->setActive(true);
  // Lighting comes before speaking, because the guide steps aside from the place where the ring
  // now is.
  light(step);
  if (!step.line.empty()) speak(step);
  if (step.action) (this->*step.action)();
}

void TutorialControl::light(const Step& step) {
  if (!step.addsLight) {
    // Parts go back to their own groups unless this step adds to the light. The list is emptied in
    // the same move, ready for the new parts.
    for (const auto& [element, home] : std::exchange(lifted_, {})) element->attachTo(home);
  }
  std::vector<engine::Ref<engine::Object>> lit;
  for (const Element element : step.lights) {
    engine::Object& part = *(this->*element);
    // The parent has to be read before attachTo() changes it. A step with addsLight must not name
    // a part that is still lifted, or the layer itself would be noted as its home.
    lifted_.push_back({part, part.parent()});
    lit.emplace_back(part);
    part.attachTo(ImgcanvasTur);
    // A part that an earlier step hid, as step 6 hides `attack`, comes back here and stays active
    // after it returns home.
    part.setActive(true);
  }

  // Switched off in between, so that their clips start afresh.
  for (const auto& mark : {Eff, frame_}) {
    mark->object().setActive(false);
    mark->object().setActive(step.ringOn != nullptr);
  }
  if (!step.ringOn) return;
  Eff->object().setLocalScale(engine::Vec3{step.ringScale});
  // The ring marks one part and the frame encloses all that this step lights: in step 2, pas2
  // alone against pas1 to pas3.
  Eff->surround({this->*step.ringOn});
  frame_->surround(std::move(lit));
}

void TutorialControl::speak(const Step& step) {
  // Ends the typing of the line before; otherwise two routines would write into the same text.
  stopAllRoutines();
  const engine::Vec2 hero = world().camera->worldToScreen(PlayerControl::Instance->object().position());
  // Without a ring it is the hero whom the guide must not cover.
  guide_->makeWayFor(step.ringOn ? Eff->object().position().x : hero.x);
  if (anim->current() != step.clip) anim->play(step.clip);
  // The line is a format string, so a literal brace in the script has to be doubled. Braces in the
  // player's name are not interpreted.
  guide_->say(fmt::format(fmt::runtime(step.line), settings().get(core::keys::name)));
  // Must follow say(), since the routine begins by reading the whole line back from the text.
  startRoutine(TypeText(tttt, secondsPerLetter));
}

engine::Routine TutorialControl::TypeText(engine::Ref<engine::Text> textUI, float typingSpeed) {
  for (const auto& button : {btnNext, btnSkip}) button->setActive(false);
  // Cut by whole code points, so that no character of several bytes is split.
  const std::u32string line = engine::decodeUtf8(textUI->text());
  // Several letters fall into one frame.
  for (float typed = 0; typed < static_cast<float>(line.size()); typed += engine::Time::step / typingSpeed) {
    textUI->setLiteral(engine::encodeUtf8(line.substr(0, static_cast<std::size_t>(typed))));
    co_await engine::nextFrame();
  }
  // The loop ends when the count reaches the length, before the last letters are written.
  textUI->setLiteral(engine::encodeUtf8(line));
  for (const auto& button : {btnNext, btnSkip}) button->setActive(true);
}

// Which wave opens depends on WaveManager, whose currentWave moves on with the kills of the first
// two.
void TutorialControl::openWave() { WaveManager::Instance->CreateMap(); }

void TutorialControl::openLastWave() {
  openWave();
  // Set after the wave has opened. StartCountDown() replaces a clock that may already run, so the
  // 60 seconds begin with a full one.
  WaveManager::Instance->ChangeTime(lastWaveSeconds);
  WaveManager::Instance->StartCountDown();
  InitUIPlayerControl::Instance->ChangeTextTime(lastWaveSeconds);
}

void TutorialControl::leave() { core::LoadingControl::Instance->goTo(core::scenes::menu); }

}  // namespace battle
