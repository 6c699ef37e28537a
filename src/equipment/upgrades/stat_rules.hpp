#pragma once

#include "core/tuning.hpp"
#include "equipment/purchase.hpp"

// What a stat's upgrades give and cost, after a number of them have been `bought`.
namespace equipment {

float statBonus(const core::BaseGame& curve, float bought);
/// The bonus after one more.
float nextStatBonus(const core::BaseGame& curve, float bought);
/// Gold, but gems for every fifth level.
Price statPrice(const core::BaseGame& curve, float bought);

}  // namespace equipment
