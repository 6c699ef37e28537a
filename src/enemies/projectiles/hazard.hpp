#pragma once

#include <string_view>

#include "core/behaviour.hpp"

namespace enemies {

class EnemyBase;

/// The layer of a part that hurts more on harder maps: it meets no hero on "easy" and "normal", one who does
/// not dash on "hard", and a dashing one too on all others.
std::string_view hazardLayer(std::string_view modeMap);
/// Moves such a part to its layer for the present map. True if it can hurt there.
bool gradeByDifficulty(engine::Object& part);

/// A part of an enemy that hurts the hero at each touch, such as a spiked shield.
class ColliderBullet2E8Control final : public core::Behaviour {
 public:
  static void describe(engine::Type<ColliderBullet2E8Control>& type);

  engine::Ref<EnemyBase> e;  ///< Whose damage it deals.

 private:
  void onTriggerEnter(const engine::Contact& contact) override;
};

}  // namespace enemies
