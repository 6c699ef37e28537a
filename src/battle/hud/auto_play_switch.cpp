#include "battle/hero/hero.hpp"
#include "engine/ui/image.hpp"

namespace battle {

/// Switches auto-play off and on again, in a battle for which that power-up was spent.
class autoPlayButton final : public core::Behaviour {
 public:
  static void describe(engine::Type<autoPlayButton>& type) {
    type.field("img", &autoPlayButton::img)
        .field("spr", &autoPlayButton::spr)
        .field("efff", &autoPlayButton::efff)
        .method("OnClickMe", &autoPlayButton::OnClickMe);
  }

  void OnClickMe() {
    PlayerControl* hero = PlayerControl::Instance;
    if (!hero) return;
    const bool on = !hero->AutoPlay;
    hero->AutoPlay = on;
    img->sprite = spr[on ? 0 : 1];
    efff->setActive(on);
    if (on) return;
    hero->OutLeftBt(true);
    hero->OutRightBt(true);
    hero->OutAttackBt(true);
  }

 private:
  engine::Ref<engine::Image> img;
  std::array<const engine::Sprite*, 2> spr{};  ///< On and off.
  engine::Ref<engine::Object> efff;            ///< The glow while it is on.
};
REGISTER_COMPONENT(autoPlayButton);

}  // namespace battle
