#pragma once

#include <initializer_list>
#include <string>

#include "battle/hero/hero.hpp"

namespace battle {

/// The one hero. Requests start his clips, and the clips' events (see `BodyControl`) carry him from state to
/// state. His source files divide by behaviour: movement, attacks, wounds and auto-play.
class Player1Control final : public PlayerControl {
 public:
  static void describe(engine::Type<Player1Control>& type);

  void Init(int indexW, int indexH, int indexWing, engine::Vec3 Pos, bool isLock) override;
  void Des() override;

  // Movement -----------------------------------------------------------------------------------------------

  void OnLeftBt(bool isTrue) override;
  void OutLeftBt(bool isTrue) override;
  void OnRightBt(bool isTrue) override;
  void OutRightBt(bool isTrue) override;
  void OnJumpBt(bool isTrue) override;
  void DashBt(bool isTrue) override { OnDashBt(isTrue); }

  void OnIdle();
  void OnRun();
  /// He leaves the ground.
  void OnJump();
  /// He starts to fall; the two differ only in the clip that the afterimages copy.
  void OnJumpDown() { enterFall("Fall_Loop"); }
  void OnJumpFall() { enterFall("Jump_Fall"); }
  void OutJumpFall();
  void OnFallIdle();
  void OutFallIdle();
  void OnDash();
  /// The dash has spent its speed.
  void ChangeSpeedDash();
  void OutDash() override;
  /// Lets a clip that has no end answer a win.
  void NoticeWin() { celebrateIfWon(); }
  void ChangeCurr(std::string_view name) { currentAnimation = name; }
  void ChangeCurrentAnimation(std::string_view value) { ChangeCurr(value); }

  // Attacks ------------------------------------------------------------------------------------------------

  void OnAttackBt(bool isTrue) override;
  void OutAttackBt(bool isTrue) override;

  void OnAttack();
  void OnAttackDash();
  void OnAttackJump();
  void OnAttackJump2();
  /// The slam of the second air blow.
  void CheckAttackJump2();
  /// Sets his forward speed.
  void AddForceAttack(float value);
  void CreateSlashAttck(std::string_view name);
  void ChangeAcceptAttack() { acceptAttack = true; }
  void ResetCountAttack() { countAttack = chainRestarts; }
  /// From these on he is free again, and strikes anew if the button is still held.
  void CheckOutAttack();
  void CheckOutAttackJump();
  void CheckOutAttackJump1();
  void CheckOutAttackDash();
  /// These end a blow, and with it the chain.
  void OutAttack();
  void OutAttackJump();
  void OutAttackDash();

  // Skills: 1 the falling swords, 2 the ground smash, 3 the travelling slash -------------------------------

  void OnSkill1(bool isTrue) override;
  void OnSkill2(bool isTrue) override;
  void OnSkill3(bool isTrue) override;
  void OnSkillBt1();
  void OnSkillBt2();
  void OnSkillBt3();

  void OnSkill();
  /// From now on a jump or a dash may cut the skill short.
  void ChangeCanOutSkill();
  void OutSkill();
  void CallSkill1();
  void ChangeTimeScaleSkill1(float value);
  /// The slam of the ground smash.
  void CheckMaxSkill2();
  void CallSkill3();
  void AddForceSkill3();
  void OffForceSkill3();
  void CallShake();
  /// Effects: in his hand, in his hand again, at his feet, and on his sword.
  void CreateSlashSkill1(std::string_view name);
  void CreateEffHandSkill3(std::string_view name) { CreateSlashSkill1(name); }
  void CreateSlashSkillSword1(std::string_view name);
  void CreateSlashSkill3(std::string_view name);

  // Wounds -------------------------------------------------------------------------------------------------

  void hit(float hpD, bool isFall, engine::Vec3 posAttack) override;
  void hit(float hpD) override;
  void hit(float hpD, bool isStun) override;
  void OnHitBoss3(engine::Object& pos) override;
  void OutHitBoss3() override;
  void OnHit();
  void OutHit();

  /// The value of `countAttack` after which either chain starts from its first blow.
  static constexpr int chainRestarts = 5;

  bool isGroud = true;        ///< He stands on the ground.
  bool acceptAttack = true;   ///< A blow or a skill may start.
  int countAttack = 0;        ///< The blow of the chain that he is at.
  bool canAttackJump = true;  ///< He may still strike before he lands.
  bool AttackJump2 = false;   ///< The second air blow is running, which cannot be steered.
  bool isAttack = false;      ///< The attack button is held.
  bool CanOutSkill = false;
  float move = 0;  ///< Where he is steered: -1, 0 or 1.

 private:
  using States = std::initializer_list<PlayerState>;
  /// What auto-play makes of its target.
  enum class Verdict { reeling, turnRight, turnLeft, tooFar, busy, strike };

  void DoStart() override;
  void DoUpdate() override;
  void DoCollisionEnter(const engine::Contact& col) override;
  void DoCollisionStay(const engine::Contact& col) override;
  void DoTriggerEnter(const engine::Contact& col) override;

  bool isIn(States states) const { return std::ranges::find(states, playerState) != states.end(); }
  bool skillMayBeCut() const { return playerState == PlayerState::skill && CanOutSkill; }
  bool heedsPress(bool isTrue) const;
  bool heedsRelease(bool isTrue) const;
  /// 1 to the right, -1 to the left.
  float facing() const { return object().right().x >= 0 ? 1 : -1; }
  void faceMove();

  void readKeys();
  void leaveAfterimage();
  /// Runs, dashes and falls. The battle camera then keeps him in its view, once the frame has posed him.
  void MoveMent();
  void Jump();
  void OnDashBt(bool isTrue);
  void regainControl(PlayerState state);
  void enterFall(std::string_view afterimageClip);
  /// Runs if he is steered, and otherwise stands, with that clip.
  void runOrStand(std::string_view standing = "Idle");
  void fall();
  /// Goes on running, standing or falling, as befits where he is.
  void settle();
  /// The end of an action once the battle has ended.
  void windDown();
  void land();

  void beginBlow();
  /// False if he is in none of the states that such a blow ends from.
  bool endBlow(States from);
  void dropSlash();
  engine::Object& carry(std::string_view effect, float depth);

  void cast(int number, bool unlocked, double& readyAt, float cooldown);
  engine::Routine afterSkillWindow();

  /// Takes a hit's health, and gives how much that was.
  float bleed(float hpD);
  void showWound(float damage) const;
  void reel(std::string_view clip, float sideways);

  void playAlone();
  void chooseTarget();
  void pursueTarget();
  void followGoSign();
  bool hasTarget() const;
  float distanceTo(const enemies::EnemyBase& enemy) const;
  void holdDirection(bool right);
  bool isReady(bool unlocked, double readyAt) const { return unlocked && readyAt < time().now; }
  /// Ready, and with a target that it can hurt: a skill spent on a ward is lost for its whole cooldown.
  bool worthCasting(bool unlocked, double readyAt) const;
  Verdict CheckAttackEnemy();
  float GetDistanceAttack() const;
  void AttackAuto();

  float speed = 0, highJump = 0, speedDash = 0;  ///< Of a run, of a jump upwards, and of a dash.
  float scaleSpeedD = 0;                         ///< 1 while a dash has its speed.
  float TimeVorlanRate = 0;                      ///< Seconds between afterimages.
  double TimeVorlan = 0;                         ///< When the next is due.
  std::string currentAnimation = "Dash";         ///< The clip that they copy.
  float CurrentTimeScale = 1;                    ///< What a skill has slowed the game to.
  engine::Ref<engine::Object> slahObj;           ///< The trail of his last blow.
  std::optional<float> depthBeforeGrab_;         ///< Set while the third boss holds him.
  bool attackKeyHeld_ = false;
};

}  // namespace battle
