/*
 * Draws one level's button and handles its click. Init sets the lock, stars and label for a mode
 * and number, then ChangeRewared picks the medallion and the marker scale that suits it. The hub
 * has a single marker, which takeMarker moves to this button at that scale, so it has to run after
 * Init. A click stores the chosen level in the settings, from which isChosen and the map read it
 * back.
 */
#include "menus/level_map/level_button.hpp"

#include "core/game_state.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_map/level_map.hpp"
#include "menus/level_rules.hpp"
#include "menus/level_start/level_popup.hpp"
#include "menus/tower/tower_data.hpp"

namespace menus {

REGISTER_COMPONENT(levelControl);

namespace keys = core::keys;

namespace {

// With ten levels to a world, the fifth gets the elite medallion and the tenth the boss's.
constexpr int levelsBetweenBosses = 5;
constexpr float plainMarker = 0.9f, eliteMarker = 1.15f, bossMarker = 1.3f;

/// Places in `rewardedSpr` and `bgSprNormal`.
struct RewardLook {
  // Empty for a kind that has no icon, which hides the icon image.
  std::optional<std::size_t> icon;
  // The two sprite lists run in a different order from the kinds, so neither place can be computed
  // from the kind. Kind 4 is {4, 3}, the armour sprites, and kind 5 is {3, 2}, the helmet's.
  std::size_t medallion;
};
/// By the kinds of reward. A wing has no look of its own.
constexpr std::array<RewardLook, 7> rewardLooks{{{{}, 0}, {0, 0}, {1, 0}, {2, 1}, {4, 3}, {3, 2}, {5, 4}}};

}  // namespace

void levelControl::describe(engine::Type<levelControl>& type) {
  using L = levelControl;
  type.field("t", &L::t).field("star", &L::star).field("StarImg", &L::StarImg).field("StarSpr", &L::StarSpr);
  type.field("lockImg", &L::lockImg).field("lockedTint", &L::lockedTint);
  type.field("lineImg", &L::lineImg).field("lineSpr", &L::lineSpr);
  type.field("bgImg", &L::bgImg).field("bgSprNormal", &L::bgSprNormal).field("bgSprBoss", &L::bgSprBoss);
  type.field("rewaredImg", &L::rewaredImg).field("rewardedSpr", &L::rewardedSpr);
  type.method("ClickMe", &L::ClickMe);
}

void levelControl::Init(core::Mode mode, int number) {
  modeMap = mode;
  index = number;
  Init();
}

void levelControl::Init() {
  const bool locked = isLocked();
  t->object().setActive(!locked);
  star->setActive(!locked);
  lockImg->setActive(locked);
  bgImg->color = locked ? lockedTint : engine::Color::white();
  if (lineImg) lineImg->sprite = lineSpr[!locked];

  t->setText(levelLabel(index));
  std::size_t earned = 0;
  // The stars are counted, not matched by place, so the icons fill from the first one on. With
  // only the first and third won, earned is 2 and the third icon is the empty one.
  for (int i = 1; i <= core::starsPerLevel; ++i)
    earned += settings().get(keys::countStarmap(modeMap, index, i)) == 1;
  for (std::size_t i = 0; i < StarImg.size(); ++i) StarImg[i]->sprite = StarSpr[i >= earned];
  ChangeRewared();
}

void levelControl::ChangeRewared() {
  const bool boss = index % levelsBetweenBosses == 0;
  // The world's boss is tested first because its number is a multiple of five as well. Level 20
  // takes bgSprBoss[2], while level 15 takes the elite at 0.
  if (index % core::levelsPerWorld == 0) {
    setMedallion(bgSprBoss.at(static_cast<std::size_t>(index / core::levelsPerWorld)), bossMarker);
  } else if (boss) {
    setMedallion(bgSprBoss[0], eliteMarker);
  }

  const auto kind = static_cast<std::size_t>(TowerBase::Instance->rewardOf(level()).rewaredType);
  // The cast makes a negative kind huge, so this one test guards both ends of the table. A kind
  // outside it leaves the icon as it was.
  if (kind >= rewardLooks.size()) return;
  const RewardLook& look = rewardLooks[kind];
  rewaredImg->object().setActive(look.icon.has_value());
  if (look.icon) rewaredImg->sprite = rewardedSpr[*look.icon];
  if (!boss) setMedallion(bgSprNormal[look.medallion], plainMarker);
}

// The size is taken from the sprite, so the sprite must be set first. The scale is only stored
// here and reaches the marker at the next takeMarker.
void levelControl::setMedallion(const engine::Sprite* sprite, float markerScale) {
  bgImg->sprite = sprite;
  bgImg->setNativeSize();
  scaleEff = {markerScale, markerScale, 1};
}

// The level is stored and the marker moved here before it is hidden for the popup. When the popup
// closes, showLevelMarker finds it on a button that is the chosen one and can show it again.
void levelControl::ClickMe() {
  if (isLocked()) return;
  click();
  core::GameStatesControl::Instance->gameState = core::GameState::playing;
  settings().set(keys::selectmap, core::levelName(level()));
  settings().set(keys::nextscenes, core::sceneName(level()));
  takeMarker();
  MenuControl::Instance->popup->activeObj(index, std::string(core::modeWord(modeMap)));
  showLevelMarker(false);
}

// The setting is the highest open level of the mode: at 7, level 7 is open and level 8 locked.
bool levelControl::isLocked() const { return settings().get(keys::unlocklevel(modeMap)) < index; }

bool levelControl::isChosen() const { return settings().get(keys::selectmap) == core::levelName(level()); }

void levelControl::takeMarker() {
  const MenuControl& hub = *MenuControl::Instance;
  hub.EffXoay->attachTo(&object());
  hub.EffXoay->setSiblingIndex(0);
  hub.EffXoay->setLocalScale(scaleEff);
  // Drops the particles still alive from the marker's former button.
  hub.particleXoay->clear();
  hub.particleXoay->play();
}

}  // namespace menus
