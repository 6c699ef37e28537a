#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace menus {

/// The hub's strip with the player's name, level and experience, and a drawer of the hero's stats.
class infoGroundControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<infoGroundControl>& type);
  static std::string GetString(float value);

  /// Shows the player as the settings store has him.
  void change();
  /// Shows the hero's stats.
  void ChangeText();
  /// Opens or closes the drawer.
  void ClickMe();

 private:
  void onStart() override { change(); }

  engine::Ref<engine::Text> lvText, nameText, perText, atk, def, hp;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> trsImg, imgVip;  ///< The place of the VIP badge, and the badge.
  bool isShow = false;                         ///< The drawer is open.
};

/// Shows on a bar, and as a percentage, how far the player is through his level.
void showExperience(const platform::Settings& settings, engine::Image& bar, engine::Text& percent);

}  // namespace menus
