#pragma once

#include "enemies/enemy.hpp"

namespace enemies {

/// The training dummy, which stands and takes it.
class DummyControl final : public EnemyBase {
 public:
  static void describe(engine::Type<DummyControl>& type);

  void hit(float value, engine::Vec3 PosAttack, bool isCreat) override;
  void hit(float value, bool isFall, bool isCreat) override;
  void die() override;
  /// Bursts into straw.
  void CreateEffDes();
};

}  // namespace enemies
