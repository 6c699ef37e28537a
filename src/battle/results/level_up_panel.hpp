#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace battle {

class PlayerControl;

/// The panel that tells, after a battle, what the hero's new level brings.
class LevelUpControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<LevelUpControl>& type);

  /// Writes the old and the new level, attack, defence and health. `per` is not used.
  void Init(float oldlevel, float lv, float per, float oldatk, float atkn, float olddef, float defn,
            float oldhp, float hpn);
  /// `Init` with the hero's level at the start of the battle and his level now.
  void describeGrowth(const PlayerControl& hero);

  /// Opens after a moment, in which the end panel can be seen.
  void ActiveThis();
  void ActiveNow();
  void CallActive();
  /// Closes.
  void deActive();

 private:
  engine::Ref<engine::Text> LvText, oldskillpoint, skillpoint, oldAtk, atk, oldDef, def, oldHp, hp;
  engine::Ref<engine::Object> obj, bg;  ///< The panel, and the shade behind it.
  engine::Ref<engine::Animator> anim;
};

}  // namespace battle
