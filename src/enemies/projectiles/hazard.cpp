#include "enemies/projectiles/hazard.hpp"

#include "battle/hero/hero.hpp"
#include "battle/waves/map_info.hpp"
#include "enemies/enemy.hpp"

namespace enemies {

REGISTER_COMPONENT(ColliderBullet2E8Control);

std::string_view hazardLayer(std::string_view modeMap) {
  if (modeMap == "easy" || modeMap == "normal") return "edie";
  return modeMap == "hard" ? "attackPl" : "attackPlDash";
}

void gradeByDifficulty(engine::Object& part) {
  part.setLayer(hazardLayer(battle::WaveInfo::Instace->modeMap));
}

void ColliderBullet2E8Control::describe(engine::Type<ColliderBullet2E8Control>& type) {
  type.field("e", &ColliderBullet2E8Control::e);
}

void ColliderBullet2E8Control::onTriggerEnter(const engine::Contact& contact) {
  if (contact.other.tag == "Player") contact.other.get<battle::PlayerControl>().hit(e->damage);
}

}  // namespace enemies
