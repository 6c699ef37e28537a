/*
 * Runs the hero's life outside his moves: his entry, his worn looks, his companion, what he
 * touches, and his victory or death. Init fills a pooled hero with settings and looks, and Des
 * gives everything back. Clip events then drive the rest: a win leads from celebrateIfWon through
 * TimeScale1 to OutPush, and a death from DieCall to OutDie. The stage of the celebration keeps a
 * win from being reported twice.
 */
#include "battle/hero/hero.hpp"

#include <fmt/core.h>

#include "battle/battle_manager.hpp"
#include "battle/hero/hero_pool.hpp"
#include "battle/hero/surroundings.hpp"
#include "battle/pickups/coin.hpp"
#include "battle/pickups/gear_drop.hpp"
#include "battle/tutorial/tutorial.hpp"
#include "core/tuning.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"

namespace battle {

using core::GameState;
using engine::Object;
namespace keys = core::keys;

REGISTER_COMPONENT(PlayerControl);

namespace {

/// Hangs a look on an attach point, in place of the one that was worn there.
void wear(engine::Ref<Object>& worn, Object& look, Object& point) {
  look.attachTo(&point);
  PoolPlayer::DesObj(worn);
  worn = look;
}

}  // namespace

void PlayerControl::describe(engine::Type<PlayerControl>& type) {
  type.field("rbody", &PlayerControl::rbody)
      .field("anim", &PlayerControl::anim)
      .field("HandR", &PlayerControl::HandR)
      .field("Sword", &PlayerControl::Sword)
      .field("rootPos", &PlayerControl::rootPos)
      .field("headPos", &PlayerControl::headPos)
      .field("center", &PlayerControl::center)
      .field("WingPos", &PlayerControl::WingPos)
      .field("baseGame", &PlayerControl::baseGame)
      .field("basePlayer", &PlayerControl::basePlayer);
}

std::string_view PlayerControl::stateName() const {
  // Indexed by the value of playerState, so the order must follow the enumerators of PlayerState.
  constexpr std::array names{"spawm", "idle",   "run",   "jump", "jump_down", "hit",
                             "dash",  "attack", "skill", "stun", "die"};
  return names[static_cast<std::size_t>(playerState)];
}

// Everything a former use may have left behind is set again here. The order counts: hp is read for
// setHealth only after the hero's figures are loaded and any power-ups spent.
void PlayerControl::Init(int indexW, int indexH, int indexWing, engine::Vec3 Pos, bool isLock) {
  Instance = this;
  countDash = 0;
  timeDashCooldown = settings().get(keys::Passiveskill5value);
  // A number out of sight, so that the first coin's does not have to be made in the fight.
  if (GameManager::Instance) GameManager::Instance->CreateTextGold(0, {-100, 100, 100});
  celebration_ = Celebration::none;
  for (engine::ChanceDeck& deck : criticalDecks_) deck.reset();
  play("Spawn", PlayerState::spawm);
  object().setPosition(Pos);
  rbody->isKinematic = isLock;
  // Both start equal, so that the level he enters with does not look like a gain.
  level = oldLevel = settings().get(keys::levelnv);
  GetInforPlayer();
  // Power-ups are armed for a fight of the player's own: the hero on show in the menu and the lent one of a
  // tutorial or a try-out leave them for it.
  if (!isLock && !core::inPractice()) spendPowerUps();
  setHealth(hp);
  changeKiem(indexW);
  changeMu(indexH);
  ChangeWing(indexWing);
  readSkills();
}

// A second call finds the object inactive and does nothing, so nothing goes back to the pool
// twice.
void PlayerControl::Des() {
  if (!object().active()) return;
  Instance = nullptr;
  // Each field is emptied as its look is given back, so the next Init does not return a look that
  // may by then be worn elsewhere.
  for (engine::Ref<Object>* worn : {&wpon, &helmet, &wing}) PoolPlayer::DesObj(std::exchange(*worn, nullptr));
  PoolPlayer::DesObj(&object());
}

// Index 3 asks the pool for "weapon3"; helmets and wings are named in the same way.
void PlayerControl::changeKiem(int index) {
  wear(wpon, PoolPlayer::Instance->CreateWeapon(fmt::format("weapon{}", index)), *Sword);
}

void PlayerControl::changeMu(int index) {
  wear(helmet, PoolPlayer::Instance->CreateHelmet(fmt::format("helmet{}", index)), *headPos);
}

void PlayerControl::ChangeWing(int index) {
  wear(wing, PoolPlayer::Instance->ChangeWing(fmt::format("wing{}", index)), *WingPos);
}

// Tier 0 has no companion, and one that is still active is kept. Tier 2 asks for "Vorlan2".
void PlayerControl::createvorlan() {
  const int tier = core::GameStatesControl::Instance->vipCur->idVip;
  if (tier == 0 || (vorlan && vorlan->active())) return;
  vorlan = PoolPlayer::Instance->CreatePlayer(fmt::format("Vorlan{}", tier));
  vorlan->setPosition(object().position());
}

void PlayerControl::DoEnable() {
  if (vorlan && gameState() == GameState::menu) PoolPlayer::DesObj(std::exchange(vorlan, nullptr));
}

void PlayerControl::DoUpdate() {
  // It follows on the ground below him, even while he is in the air.
  if (vorlan) vorlan->setPosition(groundUnder(object()));
}

void PlayerControl::DoTriggerEnter(const engine::Contact& col) {
  Object& touched = col.other;
  if (touched.tag == "gold") {
    touched.get<goldControl>().Des();
  } else if (touched.tag == "do") {
    touched.get<GearInGameControl>().Des();
  } else if (touched.tag == "moveTur") {
    // Switched off first, so that the marker works once.
    touched.setActive(false);
    OutLeftBt(false);
    OutRightBt(false);
    if (TutorialControl::Instance) TutorialControl::Instance->Skip8();
  }
}

// Sets state and clip together, so that the two cannot drift apart.
void PlayerControl::play(std::string_view clip, PlayerState state) {
  playerState = state;
  anim->play(clip);
}

void PlayerControl::OutInit() { play("Idle", PlayerState::idle); }

// Starts the celebration once for each Init. He may win in the middle of a jump or dash, so he is
// stopped and gravity is turned on to bring him down.
void PlayerControl::celebrateIfWon() {
  if (gameState() != GameState::win || celebration_ != Celebration::none) return;
  celebration_ = Celebration::posing;
  rbody->velocity = {0, 0};
  rbody->useGravity = true;
  play("Victory", PlayerState::spawm);
}

void PlayerControl::ChangePush() {
  if (playerState != PlayerState::idle) return;
  // Once the celebration is over, an idle hero can strike the pose again; celebrateIfWon then
  // returns at once, and OutPush reports nothing.
  if (gameState() == GameState::menu || gameState() == GameState::win) play("Victory", PlayerState::spawm);
  celebrateIfWon();
}

void PlayerControl::TimeScale1() {
  time().scale = 1;
  // The same clip plays in the menu, where no banner belongs.
  if (celebration_ == Celebration::posing) display::showBanner(display::cleared);
}

void PlayerControl::OutPush() {
  if (celebration_ == Celebration::posing) {
    // Moved on before the report, so that a later end of the pose cannot send it again.
    celebration_ = Celebration::over;
    if (gameState() == GameState::win) display::reportWin();
  }
  play("Idle", PlayerState::idle);
}

// The index picks the banner, and a hero already dying ignores further calls. The dash and the
// hold are ended first, so that the gravity, speed and state set below have the last word.
void PlayerControl::DieCall(int index) {
  if (playerState == PlayerState::die) return;
  OutDash();
  OutHitBoss3();
  display::showBanner(index);
  rbody->useGravity = true;
  rbody->velocity = {0, 0};
  setHealth(0);  // A defeat on time empties the bar too.
  play("Die", PlayerState::die);
  object().setLayer("edie");
  core::GameStatesControl::Instance->gameState = GameState::gameover;
}

// A death in the tutorial is no defeat: it moves the tutorial on instead.
void PlayerControl::OutDie() {
  if (core::GameStatesControl::Instance->gameType != core::GameType::tutorial) return display::reportDefeat();
  if (TutorialControl::Instance) TutorialControl::Instance->Skip19();
}

}  // namespace battle
