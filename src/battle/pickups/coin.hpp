#pragma once

#include "battle/pickups/pickup.hpp"

namespace battle {

/// A gold coin: "gold" of the pool "item".
class goldControl final : public Pickup {
 public:
  static void describe(engine::Type<goldControl>& type);

  /// Tosses a coin worth `v`, and at least 1.
  void Init(float v, engine::Vec3 position);
  /// Picked up.
  void Des();

  float value = 0;
};

}  // namespace battle
