#pragma once

#include "core/behaviour.hpp"
#include "equipment/upgrades/skill_table.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace equipment {

class InfoSkillControl;

/// One skill in the skill tab's row.
class SkillObjControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<SkillObjControl>& type);

  /// Shows its icon and, if it is unlocked, stores the value and the cooldown of its level for the hero.
  void Init();
  /// Whether it has a next level that the player's gold pays for.
  bool Check() const;
  /// Buys the next level for gold and a skill point.
  bool BuyGold();
  void ActiceAnimator() { Eff->setActive(true); }

  bool unlocked() const;
  int level() const;
  /// The gold for the next level.
  float price() const { return skill->CalculatorPrice(level()); }

  const SkillTable* skill = nullptr;
  engine::Ref<engine::Object> Eff;             ///< Marks the chosen skill.
  std::array<const engine::Sprite*, 2> spr{};  ///< Its icon, locked and unlocked.

 private:
  engine::Ref<engine::Image> img;
};

/// The skill tab.
class SkillUIControl final : public core::Behaviour {
 public:
  static inline engine::Ref<SkillUIControl> Instance;
  static void describe(engine::Type<SkillUIControl>& type);

  /// The unspent skill points.
  int Skillpoint() const { return settings().get(core::keys::skillpoint); }
  void setSkillpoint(int points);

  /// Shows a skill on the card.
  void clickinforSkill(int index);
  /// Whether there is a point, and a skill to spend it on.
  bool Check() const;
  /// Buys a level of the skill on the card.
  void BuyGold();

 private:
  void onLoad() override;
  void onEnable() override;
  SkillObjControl& selected() const { return *skillObj.at(static_cast<std::size_t>(indexSelect)); }

  std::vector<engine::Ref<SkillObjControl>> skillObj;
  engine::Ref<InfoSkillControl> inforControl;  ///< The card.
  engine::Ref<engine::Object> arrow;           ///< Points from this level's numbers to the next's.
  engine::Ref<engine::Object> sparkle_;        ///< The flash of a purchase; it hides itself.
  engine::Ref<engine::Text> skillpointTxt;
  int indexSelect = 0;  ///< The skill on the card.
};

}  // namespace equipment
