#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace equipment {

/// The hero's stats on the equipment screen.
class HeroStatPanel final : public core::Behaviour {
 public:
  static void describe(engine::Type<HeroStatPanel>& type);

  /// Has the hero work out his stats, and shows them.
  void refresh();

 private:
  using Label = engine::Ref<engine::Text>;

  void showNoHero();

  Label atk, amor, health, crits, critdam, damskill, healing;
  Label damageafskill, damageafatk;  ///< The damage bonus after a skill, and after an attack.
  Label damageboss, colddown, gold, exp, time;
  Label atkText, armorText, healthText;  ///< The first three again, under the hero.
};

}  // namespace equipment
