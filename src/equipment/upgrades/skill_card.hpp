#pragma once

#include "core/behaviour.hpp"
#include "equipment/upgrades/skill_table.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace equipment {

/// The card that tells of the chosen skill. `index` is the skill's place in the tab, which colours the pips.
class InfoSkillControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<InfoSkillControl>& type);
  static std::string GetString(float value);

  /// An unlocked skill at a level, with the gold for the next.
  void ChangeUI(const engine::Sprite* icon, const SkillTable& skill, int level, const SkillColumns& columns,
                float gold, int index);
  /// A locked skill.
  void ChangeUI(const engine::Sprite* icon, const SkillTable& skill, int index);

 private:
  using Label = engine::Ref<engine::Text>;

  void show(const engine::Sprite* icon, const SkillTable& skill, int level, const SkillColumns& columns,
            int index);

  engine::Ref<engine::Image> ava;  ///< The icon.
  Label NameSkill, InforSkill, requireLevel, Level;
  Label CurrentText, valueTxt;  ///< The labels, and their values.
  Label goldText;
  engine::Ref<engine::Object> coin_;     ///< Beside a price.
  engine::Ref<engine::Object> padlock_;  ///< In place of a locked skill's numbers.
  engine::Ref<engine::Button> Goldbt;
  engine::Ref<engine::Object> LevelImg;       ///< Holds a pip for each level, and no other picture.
  std::vector<const engine::Sprite*> sprlvp;  ///< The pip of each skill.
};

}  // namespace equipment
