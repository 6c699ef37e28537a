/*
 * Sets up a battle and shows its floating numbers. `onCreate` loads the map and restores the saved
 * experience; `onStart` then measures the view, creates the hero and fills the experience bar,
 * which needs the hero's level. The game type decides which map is loaded, if any, and what the
 * hero wears. The view is measured again in every update, and the floating numbers are taken by
 * style name from the same pool object that supplies the hero.
 */
#include "battle/battle_manager.hpp"

#include <fmt/core.h>

#include "battle/battle_camera.hpp"
#include "battle/floating_text.hpp"
#include "battle/hero/hero.hpp"
#include "battle/hero/hero_pool.hpp"
#include "battle/waves/endless_feed.hpp"
#include "battle/waves/map_info.hpp"
#include "battle/waves/wave.hpp"
#include "core/analytics.hpp"
#include "core/game_state.hpp"
#include "core/numbers.hpp"
#include "core/sound_service.hpp"
#include "engine/render/camera.hpp"
#include "equipment/gear/gear.hpp"
#include "menus/hub/hub.hpp"
#include "menus/store/products.hpp"

namespace battle {
namespace {

namespace keys = core::keys;
using core::GameStatesControl;
using core::GameType;
using engine::Vec3;

constexpr Vec3 mapPlace{0, 0, -100};
constexpr Vec3 heroStart{-5, -1.7f, -1};
constexpr float damageNumberSpread = 0.5f;

/// The models that the hero wears.
struct Look {
  int body, weapon, helmet, wing;
};

// A set has one number for body, weapon and helmet. The wing is given apart, because a set may
// come without one.
constexpr Look wholeSet(int model, int wing = keys::nothingWorn) { return {model, model, model, wing}; }

constexpr Look tutorialLook = wholeSet(11, 0);

// Gives nothing only in try mode, when the chosen set is outside the list; `createHero` then
// creates no hero. The tutorial ignores the player's own gear.
std::optional<Look> heroLook(GameType type, const platform::Settings& settings) {
  if (type == GameType::tutorial) return tutorialLook;
  if (type == GameType::trymode) {
    const int set = menus::MenuControl::indexGeartry;
    if (set < 0 || set >= std::ssize(menus::setPacks)) return std::nullopt;
    return wholeSet(menus::setPacks[set].model, menus::setPacks[set].wing.value_or(keys::nothingWorn));
  }
  // Passes its own fallback, so that a slot that was never saved reads as nothing worn.
  const auto worn = [&](const keys::IntKey& key) { return settings.getInt(key.name(), keys::nothingWorn); };
  return Look{worn(keys::indexbody), worn(keys::indexweapon), worn(keys::indexhelmet), worn(keys::indexwing)};
}

}  // namespace

REGISTER_COMPONENT(GameManager);

// The strings are the names by which members are reached from outside the code. `Ca` and `CV2` get
// their values this way, so a renamed member must keep its string.
void GameManager::describe(engine::Type<GameManager>& type) {
  type.field("E", &GameManager::E)
      .field("Ca", &GameManager::Ca)
      .field("CV2", &GameManager::CV2)
      .field("go", &GameManager::go)
      .field("bosHp", &GameManager::bosHp)
      .field("damageCrital", &GameManager::damageCrital)
      .method("CreateTextLevelUp", &GameManager::CreateTextLevelUp)
      .method("Home", &GameManager::Home)
      .method("HomeNotSL", &GameManager::HomeNotSL)
      .method("Upgrade", &GameManager::Upgrade)
      .method("Skill", &GameManager::Skill)
      .method("Inventory", &GameManager::Inventory);
}

void GameManager::onCreate() {
  // Set before `loadMap`, so that components created with the map can already find the manager.
  Instance = this;
  loadMap();
  GameStatesControl::Instance->gameState = core::GameState::playing;
  expLevel = settings().get(keys::exp);
}

void GameManager::onStart() {
  measureView();
  createHero();
  const GameType type = GameStatesControl::Instance->gameType;
  // The endless feed begins once the hero has been created.
  if (type == GameType::endless && EndLessMode::Instance) EndLessMode::Instance->CreateGame();
  showExperience();
  core::AudioControl::Instance->OpenMusic(core::AudioControl::battleMusic);
  settings().set(keys::lose3times, settings().get(keys::selectmap));

  if (type == GameType::tutorial) core::AnalyticsControl::Instance->LogEvent("starttutorial");
  if (const WaveInfo* map = WaveInfo::Instace) {
    core::AnalyticsControl::Instance->LogEvent(fmt::format("Start{}_{}", map->modeMap, map->indexMap));
  }
}

// A window can change its shape in the middle of a battle, and the hero must stay inside it.
void GameManager::onUpdate() { measureView(); }

// Half the view is taken from the camera's centre, which is at x = 0 and y =
// `CameraControl::height`. A view of 20 by 10 gives -10 for the width and -0.5 - 5 = -5.5 for the
// height.
void GameManager::measureView() {
  const engine::Vec2 half = world().camera->view().size() / 2.f;
  ScreenWidth = -half.x;
  ScreenHeight = CameraControl::height - half.y;
}

void GameManager::loadMap() {
  std::string name;
  switch (GameStatesControl::Instance->gameType) {
    case GameType::tower:
      // The saved floor counts from 0 and the templates from 1, so 0 loads "tower1". The clamp
      // turns a number beyond the built floors into the last one: with 30 floors, 45 becomes 29
      // and loads "tower30".
      name = fmt::format("tower{}",
                         std::clamp(settings().get(keys::selecttower), 0, core::builtTowerFloors - 1) + 1);
      break;
    case GameType::campaign:
      // The saved text is parsed and written out again, so that an unreadable one falls back to
      // the default level instead of naming a template that doesn't exist.
      name = core::levelName(core::parseLevel(settings().get(keys::selectmap)).value_or(core::Level{}));
      break;
    default:
      return;
  }
  // The map becomes a child of the manager's object, and `mapPlace` is relative to it.
  world().instantiate("map/" + name, &object()).setLocalPosition(mapPlace);
}

void GameManager::createHero() {
  const GameType type = GameStatesControl::Instance->gameType;
  const std::optional<Look> look = heroLook(type, settings());
  if (!look) return;
  // The body picks the template, 11 giving "Player11", which is why `Init` is handed only the
  // other three models.
  auto& hero = PoolPlayer::Instance->CreatePlayer(fmt::format("Player{}", look->body)).get<PlayerControl>();
  hero.Init(look->weapon, look->helmet, look->wing, heroStart, false);
  // Without a parent, the hero stands in world coordinates and no other object carries him along.
  hero.object().setParent(nullptr);
  if (type != GameType::trymode) return;
  // The lent sword has no stats; its model only chooses the look of the slashes.
  hero.wp = std::make_shared<equipment::GearBase>();
  hero.wp->indexImage = look->weapon;
}

// Every style name must have a template that carries an `hpControl`. The caller fills in the
// number straight away.
hpControl& GameManager::floatingText(const std::string& name) const {
  return PoolPlayer::Instance->CreatTxt(name, Ca).get<hpControl>();
}

void GameManager::CreateTextHp(const engine::Object& trs, float value, bool isCreat, bool isPlayer) {
  // Drawn from the cosmetic generator, so that showing a number doesn't shift the random sequence
  // that `random()` gives to drops.
  const float rise = world().cosmeticRandom().range(-damageNumberSpread, damageNumberSpread);
  // A hit on the hero keeps its own style even when it is critical.
  const char* style = isPlayer ? "TextHpPlayer" : isCreat ? "TextHpCrits" : "TextHpnormal";
  floatingText(style).Init(value, trs.position() + Vec3{0, rise, 0});

  // A record must beat both the fixed threshold and the saved best. With 500 and 300, a critical
  // hit of 450 is not saved but one of 620 is, and from then on 620 is the mark to beat. Hits on
  // the hero never count.
  const float record = std::max(damageCrital, settings().get(keys::MaxCritDamage));
  if (isCreat && !isPlayer && value > record) settings().set(keys::MaxCritDamage, value);
}

void GameManager::CreateTextGold(float value, Vec3 position) {
  floatingText("TextHpgold").InitGold(value, position);
}

void GameManager::CreateTextExp(float value, Vec3 position) {
  floatingText("TextHpExp").InitExp(value, position);
}

void GameManager::CreateTextBonusHp(float value, Vec3 position) {
  floatingText("TextHpBonusHp").InitBonusHp(value, position);
}

void GameManager::CreateTextLevelUp() { world().instantiate("levelup", CV2); }

// Takes the position by value, because the routine goes on after its caller has returned. The dust
// and the rock share one x, so the dust shows for 0.8 seconds where the rock will come down.
engine::Routine GameManager::CreateRock(Vec3 position) {
  constexpr float dustHeight = 5.8f, rockHeight = 5.2f, warning = 0.8f;
  world().pool("effect").spawn("ParRockFall", {position.x, dustHeight, 0});
  co_await engine::seconds(warning);
  world().pool("enemy").spawn("Rock", {position.x, rockHeight, 0});
}

}  // namespace battle
