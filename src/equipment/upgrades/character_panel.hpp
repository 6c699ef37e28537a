#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace equipment {

class SkillUIControl;
class UpgradeControl;

/// The character panel (the template `equipment/character`), with a tab of stat upgrades and one of skills.
class CharacterTab final : public core::Behaviour {
 public:
  static void describe(engine::Type<CharacterTab>& type);

  static constexpr int statTab = 0, skillTab = 1;

  /// Shows the panel on a tab; any other number leaves the tabs as they were.
  void Open(int index);
  void UpgradeBt();
  void SkillBt();
  void Close();

  /// Whether the tab has something affordable. If so and the tab is not open, its dot is lit.
  bool CheckUpgrade();
  bool CheckSkill();

 private:
  /// A tab button's picture while its tab is open, and while it is not.
  using TabSprites = std::array<const engine::Sprite*, 2>;

  void onEnable() override;
  void onDisable() override;
  void showTab(int index);

  engine::Ref<engine::Object>
      covers_;  ///< Unseen while the panel is open, or its edges would show around it.
  engine::Ref<SkillUIControl> skillUI;
  engine::Ref<UpgradeControl> upgradeControl;
  engine::Ref<engine::Image> imgUpgrade, imgSkill;
  engine::Ref<engine::Image> nameImg;  ///< The emblem beside the title.
  TabSprites sprUpgrade{}, sprSkill{};
  std::array<const engine::Sprite*, 2> sprName{};      ///< By tab.
  engine::Ref<engine::Object> notiUpgrade, notiSkill;  ///< The tabs' dots.
};

/// The hub's upgrade button, whose dot tells that something is affordable.
class UpgradeButton final : public core::Behaviour {
 public:
  static void describe(engine::Type<UpgradeButton>& type);

  void Check();
  /// Hides the dot.
  void CLickME();

 private:
  engine::Ref<engine::Object> notiObj;  ///< The dot.
  engine::Ref<CharacterTab> characterTab;
};

}  // namespace equipment
