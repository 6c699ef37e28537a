#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menus {

/// The profile panel: the player's level, stats and records.
class ProfileControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<ProfileControl>& type);

  void commingsoon();
  /// Opens the maker's social page.
  void Share();
  void ChangeName();

  engine::Ref<engine::Text> NAME;

 private:
  void onEnable() override;

  engine::Ref<engine::Text> LEVEL, EXP, ATK, DEF, HP, CRIT;
  engine::Ref<engine::Text> CRITDAM;      ///< The largest critical hit.
  engine::Ref<engine::Text> GAMECOM;      ///< How much of the campaign is done.
  engine::Ref<engine::Text> ENDLESSMODE;  ///< The tower's floors won.
  engine::Ref<engine::Text> TIMEPLAY, ENEMYKILL;
  engine::Ref<engine::Image> BAR;
};

}  // namespace menus
