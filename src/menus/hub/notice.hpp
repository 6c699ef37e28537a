#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace menus {

/// The numbers of the fixed sentences.
namespace notice {
enum Number {
  towerInDevelopment,
  getMoreCoins,
  noItems,
  noAttackPowerUp,
  noDefencePowerUp,
  noHealthPowerUp,
  noAutoPlay,
  noVideo,
  comeBackTomorrow,
  comingSoon,
  signInFirst,
  noCloudData,
  towerLocked,
  noInternet,
  inventoryFull,
  wingsLocked,
  thanksForFeedback,
  saved,
  noSkillPoint,
  noSpins,
  needsInternet,
  serverSentNoCopy,  ///< The cloud save's read was refused, or answered by something else.
  serverTookNoCopy,  ///< Its write likewise.
  count
};
}  // namespace notice

/// The notice: one of the fixed sentences, shown for a moment.
class notiEnless final : public core::Behaviour {
 public:
  static void describe(engine::Type<notiEnless>& type);

  /// A number that names no sentence shows the last one again.
  void Init(int index);
  void disableGobj() { object().setActive(false); }

 private:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Text> t;
};

/// Shows a notice on the menu's popup, or else on the battle's.
void showNotice(int index);

}  // namespace menus
