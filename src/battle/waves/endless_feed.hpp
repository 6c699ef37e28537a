#pragma once

#include <array>
#include <vector>

#include "core/behaviour.hpp"

namespace battle {

/// The endless game: a few random enemies at fixed intervals, without a cap.
class EndLessMode final : public core::Behaviour {
 public:
  static inline engine::Ref<EndLessMode> Instance;
  static void describe(engine::Type<EndLessMode>& type);

  /// Starts the feed.
  void CreateGame() { startRoutine(feed()); }
  void RemoveEnemy(const engine::Object& enemy);

  std::vector<engine::Ref<engine::Object>> ListEnemy;  ///< The living enemies.

 private:
  void onCreate() override { Instance = this; }
  void onStart() override;
  engine::Routine feed();

  float TimeDelay = 0;                    ///< Seconds between feeds.
  std::array<int, 2> countEActiveRate{};  ///< Enemies in a feed, from the first up to but not the second.
  std::array<int, 2> LimitEnemy{};        ///< The same for the places in `GameManager::E`.
  std::array<float, 2> LimitCamera{};     ///< The camera's limits, between which enemies also spawn.
  std::string modeGame;                   ///< The title on the display.
};

}  // namespace battle
