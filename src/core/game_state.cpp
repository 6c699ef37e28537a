#include "core/game_state.hpp"

#include "core/dates.hpp"
#include "core/tuning.hpp"

namespace core {

REGISTER_COMPONENT(GameStatesControl);

// Reads every tier, so that a fault in one shows now and not when a player reaches it.
void GameStatesControl::onLoad() {
  for (int tier = 0; VipInfo::load(world().content(), tier);) ++tier;
}

void GameStatesControl::onCreate() {
  Instance = this;
  object().keepAcrossScenes();
}

void GameStatesControl::onStart() {
  const auto end = parseDate(settings().get(keys::timeendvip), Zone::local);
  const bool held =
      end && *end >= wallTime() && VipInfo::load(world().content(), settings().get(keys::currentvip));
  if (!held) settings().set(keys::currentvip, 0);
  vipCur = VipInfo::load(world().content(), settings().get(keys::currentvip));
}

}  // namespace core
