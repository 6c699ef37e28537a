/*
 * Puts harmful parts of enemies on a collision layer chosen by the map's mode, and deals the
 * owner's damage on touch.
 */
#include "enemies/projectiles/hazard.hpp"

#include "battle/hero/hero.hpp"
#include "battle/waves/map_info.hpp"
#include "enemies/enemy.hpp"

namespace enemies {

REGISTER_COMPONENT(ColliderBullet2E8Control);

std::string_view hazardLayer(std::string_view modeMap) {
  if (modeMap == "easy" || modeMap == "normal") return "edie";
  // A mode that matches none of the three names gets the harshest layer.
  return modeMap == "hard" ? "attackPl" : "attackPlDash";
}

bool gradeByDifficulty(engine::Object& part) {
  const std::string_view layer = hazardLayer(battle::WaveInfo::Instace->modeMap);
  part.setLayer(layer);
  return layer != "edie";
}

void ColliderBullet2E8Control::describe(engine::Type<ColliderBullet2E8Control>& type) {
  type.field("e", &ColliderBullet2E8Control::e);
}

void ColliderBullet2E8Control::onTriggerEnter(const engine::Contact& contact) {
  // The damage is read at the touch, so a change in the owner's damage counts at once.
  if (contact.other.tag == "Player") contact.other.get<battle::PlayerControl>().hit(e->damage);
}

}  // namespace enemies
