#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "battle/hero/hero_rules.hpp"
#include "core/behaviour.hpp"
#include "engine/base/random.hpp"
#include "equipment/gear/gear.hpp"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine
namespace enemies {
class EnemyBase;
}

namespace battle {

/// What every hero has: stats, worn gear, timers, and the operations that the rest of the game calls.
/// He faces right when his object is not turned, and his position is between his feet.
class PlayerControl : public core::Behaviour {
 public:
  enum class PlayerState { spawm, idle, run, jump, jump_down, hit, dash, attack, skill, stun, die };
  /// The arguments of `DieCall`, which are also the numbers of the defeat's banners.
  static constexpr int killed = 1, outOfTime = 2;

  static inline engine::Ref<PlayerControl> Instance;
  static void describe(engine::Type<PlayerControl>& type);
  std::string_view stateName() const;

  // Coming and going ---------------------------------------------------------------------------------------

  /// Makes him ready at `Pos` with those weapon, helmet and wing models; `isLock` holds him there.
  virtual void Init(int indexW, int indexH, int indexWing, engine::Vec3 Pos, bool isLock);
  /// Goes back to the pool with all that he wears.
  virtual void Des();
  /// The defeat.
  void DieCall(int index);
  /// The victory pose, if he stands idle in the menu or after a win.
  void ChangePush();

  // Stats and gear -----------------------------------------------------------------------------------------

  /// Works out the stats from level, upgrades, worn gear and VIP tier.
  void GetInforPlayer();
  /// Attack, defence and health at a level, with nothing added.
  float CalculatorBaseDamage(int l) const;
  float CalculatorBaseDef(int l) const;
  float CalculatorBaseHp(int l) const;
  /// The boost that a video buys in battle.
  void BootPowerup();
  void Healing(float v);
  /// The one piece that the worn set lacks, unless the player owns it.
  std::optional<MissingPiece> CheckDo() const;

  void changeKiem(int index);  ///< Shows another weapon.
  void changeMu(int index);    ///< Shows another helmet.
  void ChangeWing(int index);
  /// Shows the VIP tier's decoration under his feet.
  void createvorlan();

  // Being hit ----------------------------------------------------------------------------------------------

  /// Knocks him away from `posAttack` if `isFall`; otherwise only health is lost, unseen.
  virtual void hit(float hpD, bool isFall, engine::Vec3 posAttack);
  /// Interrupts nothing.
  virtual void hit(float hpD);
  /// Stuns, whatever the flag says.
  virtual void hit(float hpD, bool isStun);
  /// Seized by the third boss, to hang from `pos`, and let go.
  virtual void OnHitBoss3(engine::Object& /*pos*/) {}
  virtual void OutHitBoss3() {}

  // Controls: On is a press and Out a release. `isTrue` says that auto-play calls, not a person. -----------

  virtual void OnLeftBt(bool /*isTrue*/) {}
  virtual void OutLeftBt(bool /*isTrue*/) {}
  virtual void OnRightBt(bool /*isTrue*/) {}
  virtual void OutRightBt(bool /*isTrue*/) {}
  virtual void OnJumpBt(bool /*isTrue*/) {}
  virtual void OnSkill1(bool /*isTrue*/) {}
  virtual void OutSkill1(bool /*isTrue*/) {}
  virtual void OnSkill2(bool /*isTrue*/) {}
  virtual void OutSkill2(bool /*isTrue*/) {}
  virtual void OnSkill3(bool /*isTrue*/) {}
  virtual void OutSkill3(bool /*isTrue*/) {}
  virtual void OnAttackBt(bool /*isTrue*/) {}
  virtual void OutAttackBt(bool /*isTrue*/) {}
  virtual void DashBt(bool /*isTrue*/) {}

  // Events of his clips ------------------------------------------------------------------------------------

  virtual void OutInit();
  virtual void OutDash() {}
  void OutDie();
  /// The victory pose has ended.
  void OutPush();
  /// Ends the slow motion of the win, and shows its banner.
  void TimeScale1();
  /// The blows that set `CurrentDame`: A is a ground blow, JA an air blow, DA the dash attack and S a skill.
  enum class Blow { A1, A2, A3, JA1, JA2, DA1, S1, S2, S3, count };
  /// Each sets `CurrentDame` for its blow.
  void MathfDameA1();
  void MathfDameA2();
  void MathfDameA3();
  void MathfDameJA1();
  void MathfDameJA2();
  void MathfDameDA1();
  void MathfDameS1();
  void MathfDameS2();
  void MathfDameS3();
  /// One more step of `currentComboDamage`.
  void ChangeCountComboDamage();

  /// Draws whether a strike of `blow` is critical, from a deck of chances of that blow's own, which each
  /// battle shuffles anew (`engine::ChanceDeck`). Critical strikes deal more than half of what a boss takes,
  /// and a fight holds a few skills that each take a tenth of his health when critical. Drawn alone, whether
  /// none of them or three came up critical made more than half of the spread between one hero's fights with
  /// a boss. Dealt, each kind of blow is critical as often as the chance says in every fight.
  bool rollCritical(Blow blow);
  /// The same for `weighedBlow`.
  bool rollCritical() { return rollCritical(blow_); }
  /// The blow that `CurrentDame` was last set for.
  Blow weighedBlow() const { return blow_; }
  /// The damage of a critical strike.
  float criticalOf(float damage) const { return damage * (CreateDamageSacle + 2); }

  engine::Ref<engine::Rigidbody> rbody;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> HandR, Sword, headPos, WingPos;  ///< Where effects and worn things hang.
  engine::Ref<engine::Object> rootPos, center;                 ///< Where hits show, and where healing does.
  engine::Ref<engine::Object> vorlan;                          ///< The VIP decoration.
  engine::Ref<engine::Object> wpon, helmet, wing;              ///< The worn looks.

  PlayerState playerState = PlayerState::spawm;
  float OriDamage = 0;          ///< Attack.
  float CurrentDame = 0;        ///< The damage of the blow in progress.
  float hp = 0;                 ///< Full health.
  float _hp = 0;                ///< Health left.
  float shield = 0;             ///< Defence.
  float PerScreat = 0;          ///< The critical chance, in percent.
  float critalBonus = 0;        ///< What the combo counter adds to it.
  float CreateDamageSacle = 0;  ///< What a critical strike deals beyond double, as a share.
  /// What he may still lose and keep the tower's second and third star.
  float DamageTaken = 0, DamageTaken2 = 0;
  int level = 0;
  int oldLevel = 0;  ///< At the start of the battle.

  /// The game time from which each can be used again.
  double TimeSkill1 = 0, TimeSkill2 = 0, TimeSkill3 = 0, TimeDash = 0;
  float countDownSkill1 = 0, countDownSkill2 = 0, countDownSkill3 = 0, timeDashCooldown = 0;
  bool unlockSk1 = false, unlockSk2 = false, unlockSk3 = false;
  bool ScaleDamageAfterSkill = false;  ///< A skill was cast lately, which some gear rewards.
  int currentComboDamage = 0;          ///< Blows of the running combo, which some gear rewards.
  int countDash = 0;

  equipment::Gear wp, hm, am, rg, wi;      ///< The worn weapon, helmet, body armour, ring and wing.
  equipment::ReturnValueGearChar rtValue;  ///< What they add up to.
  int indexKiem = 0, indexMu = 0;          ///< The weapon and helmet models that the menu shows.

  bool isLeft = false, isRight = false;  ///< Held by a button or by auto-play.
  bool AutoPlay = false;
  engine::Ref<enemies::EnemyBase> ETarget;  ///< Whom auto-play is after.
  float DistanceAttack = 0;                 ///< From how far auto-play last meant to strike.

 protected:
  virtual void DoAwake() { Instance = this; }
  virtual void DoStart() { critalBonus = 0; }
  virtual void DoUpdate();
  virtual void DoEnable();
  virtual void DoDisable() {}
  virtual void DoCollisionEnter(const engine::Contact& /*col*/) {}
  virtual void DoCollisionStay(const engine::Contact& /*col*/) {}
  virtual void DoTriggerEnter(const engine::Contact& col);

  /// Starts a clip and enters the state that goes with it.
  void play(std::string_view clip, PlayerState state);
  /// Strikes the victory pose, if the battle is won and he has not yet done so.
  void celebrateIfWon();
  /// Health left changes only here, so that the bar always reads it.
  void setHealth(float left);

 private:
  void onCreate() final { DoAwake(); }
  void onStart() final { DoStart(); }
  void onUpdate() final { DoUpdate(); }
  void onEnable() final { DoEnable(); }
  void onDisable() final { DoDisable(); }
  void onCollisionEnter(const engine::Contact& contact) final { DoCollisionEnter(contact); }
  void onCollisionStay(const engine::Contact& contact) final { DoCollisionStay(contact); }
  void onTriggerEnter(const engine::Contact& contact) final { DoTriggerEnter(contact); }

  void spendPowerUps();
  void readSkills();
  void flashScreen() const;
  void weighBlow(Blow blow, float scale, float bonus);
  void weighAttack(Blow blow, float scale);
  void weighSkill(Blow blow, float scale, const core::keys::FloatKey& bonus);

  Blow blow_ = Blow::A1;  ///< Whose damage `CurrentDame` holds.
  std::array<engine::ChanceDeck, static_cast<std::size_t>(Blow::count)> criticalDecks_;
  const core::BasePlayer* basePlayer = nullptr;
  UpgradeCurves baseGame{};
  /// How far a win has come: its pose, its banner and its pay each happen once.
  enum class Celebration { none, posing, over } celebration_ = Celebration::none;
};

}  // namespace battle
