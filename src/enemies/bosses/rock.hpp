#pragma once

#include "enemies/enemy.hpp"

namespace enemies {

/// One of Hrimgar's rocks. It hangs over the view while its mark warns of it, and then falls. It stuns the
/// hero, and nothing breaks it but him and the ground.
class RockControl final : public EnemyBase {
 public:
  static void describe(engine::Type<RockControl>& type);

  void Init(float Pos, int l) override;
  void Init(engine::Vec3 Pos, engine::Vec3 Force, int l) override;
  void die() override;

  /// Starts to fall.
  void Startroi();

 private:
  void DoEnable() override;
  void onDeath() override;
  void onTriggerEnter(const engine::Contact& contact) override;
  void hangOver(float x);
};

}  // namespace enemies
