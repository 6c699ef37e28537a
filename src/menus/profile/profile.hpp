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
  static std::string GetString(float value);

  static constexpr float renamePrice = 30;  ///< In gems.

  void commingsoon();
  /// Opens the maker's social page.
  void Share();
  /// Opens the name popup, if the player can pay.
  void ChangeName();
  /// The name popup has stored a new name: takes its price, and shows it.
  void renamed();

 private:
  void onEnable() override;

  engine::Ref<engine::Text> NAME, LEVEL, EXP, ATK, DEF, HP, CRIT;
  engine::Ref<engine::Text> CRITDAM;      ///< The largest critical hit.
  engine::Ref<engine::Text> GAMECOM;      ///< How much of the campaign is done.
  engine::Ref<engine::Text> ENDLESSMODE;  ///< The tower's floors won.
  engine::Ref<engine::Text> TIMEPLAY, ENEMYKILL;
  engine::Ref<engine::Image> BAR;
};

}  // namespace menus
