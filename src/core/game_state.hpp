#pragma once

#include "core/behaviour.hpp"

namespace core {

struct VipInfo;

/// Which kind of battle the next or the current battle scene runs.
enum class GameType { campaign, endless, tutorial, trymode, tower };
inline engine::EnumNames enumNames(GameType) {
  return {"campaign", "endless", "tutorial", "trymode", "tower"};
}

/// Where the player is.
enum class GameState { menu, loading, selectmap, playing, win, gameover, pause };
inline engine::EnumNames enumNames(GameState) {
  return {"menu", "loading", "selectmap", "playing", "win", "gameover", "pause"};
}

/// The game state that outlives scenes, until a restart at the title scene makes a new one.
class GameStatesControl final : public Behaviour {
 public:
  static inline engine::Ref<GameStatesControl> Instance;

  /// The current VIP tier; tier 0 when there is no VIP.
  const VipInfo* vipCur = nullptr;
  /// 1 once a missing set piece has been offered after a battle; back to 0 when gear is worn.
  int countDownGear = 0;
  /// Presses of the free-gem button while no video could be shown.
  int countGemClick = 0;
  GameState gameState = GameState::menu;
  GameType gameType = GameType::campaign;

 private:
  void onLoad() override;
  void onCreate() override;
  void onStart() override;
};

inline bool inTower() { return GameStatesControl::Instance->gameType == GameType::tower; }

/// The tutorial and the try-out: all skills are lent, no clock runs by itself, and nothing is earned.
inline bool inPractice() {
  const GameType type = GameStatesControl::Instance->gameType;
  return type == GameType::tutorial || type == GameType::trymode;
}

}  // namespace core
