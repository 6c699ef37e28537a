/*
 * Carries the events of animation clips from the animated model to the hero's methods. Two tables
 * pair each event name with a hero method, and describe registers a handler for each pair, which
 * goes through relay. Events with a number, and those for sound and vibration, have handlers of
 * their own. The afterimage's component takes over all these registrations, so the same clips play
 * on it without effect.
 */
#include "battle/hero/swordsman.hpp"
#include "core/sound_service.hpp"
#include "platform/haptics.hpp"

namespace battle {
namespace {

using core::AudioControl;
using Hero = Player1Control;

// The parameter types are part of the type, so a table holds only methods of one signature.
template <class... Arguments>
struct Event {
  const char* name;
  void (Hero::*operation)(Arguments...);
};

// The event's name is spelled from the method's, so renaming a method of the hero also renames the
// event that the clips must carry.
#define EVENT(name) \
  { #name, &Hero::name }
// clang-format off
constexpr Event<> plainEvents[]{
    EVENT(OutInit), EVENT(OnIdle), EVENT(OnRun), EVENT(NoticeWin),
    EVENT(OnJump), EVENT(OnJumpDown), EVENT(OutJumpFall), EVENT(OnFallIdle), EVENT(OutFallIdle),
    EVENT(OnDash), EVENT(ChangeSpeedDash), EVENT(OutDash),
    EVENT(OnHit), EVENT(OutHit), EVENT(OutDie), EVENT(TimeScale1), EVENT(OutPush),
    EVENT(OnAttack), EVENT(OnAttackDash), EVENT(OnAttackJump), EVENT(OnAttackJump2), EVENT(CheckAttackJump2),
    EVENT(CheckOutAttack), EVENT(CheckOutAttackJump), EVENT(CheckOutAttackJump1),
    EVENT(OutAttack), EVENT(OutAttackJump), EVENT(OutAttackDash),
    EVENT(ChangeAcceptAttack), EVENT(ResetCountAttack), EVENT(ChangeCountComboDamage),
    EVENT(OnSkill), EVENT(ChangeCanOutSkill), EVENT(OutSkill), EVENT(CallShake),
    EVENT(CallSkill1), EVENT(CheckMaxSkill2), EVENT(CallSkill3), EVENT(AddForceSkill3), EVENT(OffForceSkill3),
    EVENT(MathfDameA1), EVENT(MathfDameA2), EVENT(MathfDameA3), EVENT(MathfDameJA1), EVENT(MathfDameJA2),
    EVENT(MathfDameDA1), EVENT(MathfDameS1), EVENT(MathfDameS2), EVENT(MathfDameS3)};
constexpr Event<std::string_view> nameEvents[]{
    EVENT(CreateSlashAttck), EVENT(CreateSlashSkill1), EVENT(CreateSlashSkillSword1),
    EVENT(CreateEffHandSkill3), EVENT(CreateSlashSkill3), EVENT(ChangeCurrentAnimation)};
// clang-format on
#undef EVENT

/// Sits on the hero's model, and passes the events of its clips on to him.
class BodyControl : public core::Behaviour {
 public:
  static void describe(engine::Type<BodyControl>& type) {
    type.field("player", &BodyControl::player)
        .method("AddForceAttack", &BodyControl::AddForceAttack)
        .method("ChangeTimeScaleSkill1", &BodyControl::ChangeTimeScaleSkill1)
        .method("OpenAttk", &BodyControl::OpenAttk)
        .method("OpenTalk", &BodyControl::OpenTalk)
        .method("OpenFootStep", &BodyControl::OpenFootStep)
        .method("CallVibration", &BodyControl::CallVibration);
    // The handlers keep a reference to the table's entry, not a copy. That works because the
    // tables live as long as the program; a table local to this function would leave them
    // dangling.
    for (const auto& event : plainEvents) {
      type.method(event.name, [&event](BodyControl& body) { body.relay(event.operation); });
    }
    for (const auto& event : nameEvents) {
      type.method(event.name,
                  [&event](BodyControl& body, std::string_view name) { body.relay(event.operation, name); });
    }
  }

 private:
  template <class Operation, class... Arguments>
  void relay(Operation operation, Arguments... arguments) {
    // Without a hero the event is dropped, which is how an afterimage ignores it.
    if (player) (*player.*operation)(arguments...);
  }

  void AddForceAttack(float value) { relay(&Hero::AddForceAttack, value); }
  void ChangeTimeScaleSkill1(float value) { relay(&Hero::ChangeTimeScaleSkill1, value); }
  // Virtual, so that the afterimage can silence it: a call through a pointer to this method still
  // reaches the override.
  virtual void OpenAttk(int index) { AudioControl::Instance->OpenPlayerAttack(index); }
  virtual void OpenTalk(int index) {
    // Index 0 stands for the default voice; others are passed on as they are.
    AudioControl::Instance->OpenPlayerTalk(index == 0 ? AudioControl::defaultVoice : index);
  }
  virtual void OpenFootStep() { AudioControl::Instance->OpenFootStep(); }
  virtual void CallVibration() {
    // Zero is the value that allows vibration; any other turns it off.
    if (settings().get(core::keys::enableVibra) == 0) service<platform::Haptics>().vibrate();
  }

  engine::Ref<Hero> player;
};
REGISTER_COMPONENT(BodyControl);

/// Sits on an afterimage, whose clips carry the same events. It has no hero, and makes no sound.
class BodyClone final : public BodyControl {
 public:
  static void describe(engine::Type<BodyClone>& type) { type.extends<BodyControl>(); }

 private:
  void OpenAttk(int) override {}
  void OpenTalk(int) override {}
  void OpenFootStep() override {}
  void CallVibration() override {}
};
REGISTER_COMPONENT(BodyClone);

}  // namespace
}  // namespace battle
