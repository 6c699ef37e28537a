/*
 * Sets the title and the camera's limits at the start, then feeds in random enemies once
 * CreateGame() is called. Spawned enemies stay in ListEnemy until RemoveEnemy() takes them out.
 */
#include "battle/waves/endless_feed.hpp"

#include "battle/battle_camera.hpp"
#include "battle/battle_manager.hpp"
#include "battle/hud/battle_display.hpp"
#include "enemies/enemy.hpp"

namespace battle {

REGISTER_COMPONENT(EndLessMode);

void EndLessMode::describe(engine::Type<EndLessMode>& type) {
  type.field("TimeDelay", &EndLessMode::TimeDelay)
      .field("countEActiveRate", &EndLessMode::countEActiveRate)
      .field("LimitEnemy", &EndLessMode::LimitEnemy)
      .field("LimitCamera", &EndLessMode::LimitCamera)
      .field("modeGame", &EndLessMode::modeGame)
      .method("CreateGame", &EndLessMode::CreateGame);
}

void EndLessMode::onStart() {
  InitUIPlayerControl::Instance->ChangeTitleMap(modeGame);
  CameraControl::Instance->minX = LimitCamera[0];
  CameraControl::Instance->MaxX = LimitCamera[1];
}

engine::Routine EndLessMode::feed() {
  // Never ends by itself, and a second CreateGame() would run another feed beside it.
  for (;;) {
    // Limits of 2 and 5 give two, three or four enemies.
    for (int left = random().range(countEActiveRate[0], countEActiveRate[1]); left > 0; --left) {
      const std::string& name = GameManager::Instance->E.at(random().range(LimitEnemy[0], LimitEnemy[1]));
      engine::Object& enemy = world().pool("enemy").spawn(name);
      // The 1 stands where WaveManager passes its level.
      enemy.get<enemies::EnemyBase>().Init(random().range(LimitCamera[0], LimitCamera[1]), 1);
      ListEnemy.emplace_back(enemy);
    }
    // The wait does not depend on how many enemies still live.
    co_await engine::seconds(TimeDelay);
  }
}

void EndLessMode::RemoveEnemy(const engine::Object& enemy) { std::erase(ListEnemy, &enemy); }

}  // namespace battle
