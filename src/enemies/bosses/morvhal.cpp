/*
 * Runs Morvhal's fight: the end of an attack picks the next skill, then he retreats, walks up or
 * waits, and `OutRun` or `OutIdle` leads into `CallAttack`. When `OutAttack` picks anything but a
 * blow, a retreat comes first. His shots are kept in `ListBl` and the summoning runs as a named
 * routine, so that his death can end both.
 */
#include "enemies/bosses/morvhal.hpp"

#include "battle/hero/hero.hpp"
#include "enemies/bosses/boss_shots.hpp"
#include "enemies/projectiles/hazard.hpp"
#include "engine/animation/animator.hpp"

namespace enemies {

REGISTER_COMPONENT(Boss1Control);

namespace {

constexpr float arenaMargin = 3;
constexpr int vanishing = 5;
constexpr std::string_view summonRoutine = "CallE";
constexpr float summonInterval = 0.3f;
constexpr float pillarHeight = 4.83f;

}  // namespace

void Boss1Control::describe(engine::Type<Boss1Control>& type) {
  type.extends<WalkingBoss>()
      .field("ClampMoveBack", &Boss1Control::ClampMoveBack)
      .field("PosCallE", &Boss1Control::PosCallE)
      .field("norma", &Boss1Control::norma)
      .field("flames", &Boss1Control::flames_)
      .method("OutRun", &Boss1Control::OutRun)
      .method("OutAttack", &Boss1Control::OutAttack)
      .method("CallBllet", &Boss1Control::CallBllet)
      .method("StartCallE", &Boss1Control::StartCallE)
      .method("StopCallE", &Boss1Control::StopCallE)
      .method("OnSkill5", &Boss1Control::OnSkill5)
      .method("OutSkill5", &Boss1Control::OutSkill5)
      .method("Skill7Call", &Boss1Control::Skill7Call)
      .method("ChangeLayer", &Boss1Control::ChangeLayer)
      .method("OutSkill7", &Boss1Control::OutSkill7);
}

void Boss1Control::Init(float Pos, int l) {
  EnemyBase::Init(Pos, l);
  ListBl.forget();
  isFirst = false;
  for (engine::Deck* deck : {&skills_, &calmSkills_, &afterVanishing_, &retreats_, &pauses_}) deck->reset();
  flames_->setActive(gradeByDifficulty(*norma));
  enterOnFoot(arenaMargin);
}

void Boss1Control::DoUpdate() {
  if (enemyState == EnemyState::moveback) {
    faceHero();
    slideTo(posMoveBack, speed);
  } else if (enemyState == EnemyState::run) {
    advance(speed);
  }
}

void Boss1Control::onDeath() {
  animator->play("Die");
  ListBl.removeAll();
  StopCallE();
  cancelInvoke();
}

// Taking position

void Boss1Control::Idle() {
  distanceAttack = roll(LimitDistanceAttack);
  Boss::Idle();
}

void Boss1Control::MoveBack() {
  if (dead()) return;
  const float length = roll(ClampMoveBack);
  // Backwards is to the right when he faces left. From 8, with a length of 5 and the right end at
  // 10, he stops at 10.
  posMoveBack =
      std::max(LimitPosition[0], std::min(x() + (facesLeft() ? length : -length), LimitPosition[1]));
  enter(EnemyState::moveback, "Run2");
  faceHero();
}

void Boss1Control::OutRun() {
  if (enemyState == EnemyState::run) {
    faceHero();
    if (heroInReach()) return CallAttack();
  } else if (enemyState != EnemyState::moveback) {
    return;
  } else if (x() == posMoveBack) {
    // `slideTo` lands exactly on `posMoveBack`, so the equality above is met. A 1 leaves him in
    // `moveback`, and the next call deals again.
    if (pauses_.deal(random(), 0, 2) == 0) Idle();
    return;
  }
  if (atArenaEnd()) Idle();
}

bool Boss1Control::atArenaEnd() const {
  constexpr float near = 0.1f;
  return std::abs(x() - LimitPosition[0]) <= near || std::abs(x() - LimitPosition[1]) <= near;
}

// Attacking

void Boss1Control::CallAttack() {
  if (nextIsBlow()) {
    // A hero behind him does not make him walk; the blow is played where he stands.
    if (heroAhead() && !heroInReach()) return OnRun();
    isAttack = false;
  }
  playSkill(currentAttack);
}

void Boss1Control::OutAttack() {
  currentAttack = chooseSkill();
  faceHero();
  // One card in three turns a blow into a retreat first. For the other skills this deck is not
  // touched.
  if (!nextIsBlow() || retreats_.deal(random(), 0, 3) == 2) return MoveBack();
  heroAhead() && heroInReach() ? Idle() : OnRun();
}

int Boss1Control::chooseSkill() {
  const int rolled = skills_.deal(random(), 1, limitSkill);
  // Skills from 5 up do not belong to this half of the fight, so such a roll is dealt again from 1
  // to 4.
  if (!enraged()) return rolled < vanishing ? rolled : calmSkills_.deal(random(), 1, vanishing);
  // The first choice after half health is 5, whatever was rolled. Later, with `limitSkill` at 8,
  // rolls of 5, 6 and 7 all mean 5.
  return std::exchange(isFirst, true) ? std::min(rolled, vanishing) : vanishing;
}

void Boss1Control::CallBllet() {
  auto& shot = world().pool("enemy").spawn("BulletBoss1").get<BulletBoss1Control>();
  shot.Init(*PosAttack, *this);
  ListBl.add(shot);
}

void Boss1Control::StartCallE() {
  StopCallE();
  startRoutine(summonRoutine, CallE());
}

void Boss1Control::StopCallE() { stopRoutine(summonRoutine); }

engine::Routine Boss1Control::CallE() {
  // The loop has no end of its own, so `onDeath` has to stop it too. The wait comes first: no
  // minion appears before 0.3 s.
  for (;;) {
    co_await engine::seconds(summonInterval);
    throwMinion("E1", PosCallE->position());
  }
}

// Vanishing

void Boss1Control::OnSkill5() { object().setLayer(dyingLayer); }

void Boss1Control::OutSkill5() { animator->play("Skill6"); }

void Boss1Control::Skill7Call() {
  // Onto his very x: taking the distance away would leave a rounding error, on which he would turn.
  setX(battle::PlayerControl::Instance->object().position().x);
  showEffect("Effskill7B1", {x(), pillarHeight, 0});
}

void Boss1Control::ChangeLayer() { object().setLayer("enemy"); }

void Boss1Control::OutSkill7() {
  // Deals 1 to 4, so he does not vanish twice running.
  currentAttack = afterVanishing_.deal(random(), 1, vanishing);
  OnRun();
}

}  // namespace enemies
