/*
 * Poses a pooled copy of the hero, fades it, and hands it back to the pool after a fifth of a
 * second.
 */
#include "battle/hero/afterimage.hpp"

#include <fmt/core.h>

#include "battle/hero/hero_pool.hpp"
#include "engine/animation/animator.hpp"

namespace battle {

REGISTER_COMPONENT(ClonePlayerControl);

namespace {

// From 0.5 at 3 a second the opacity reaches zero after about 0.17 seconds, just before the life
// ends.
constexpr float firstOpacity = 0.5f, fadePerSecond = 3, lifeSeconds = 0.2f;

}  // namespace

void ClonePlayerControl::describe(engine::Type<ClonePlayerControl>& type) {
  type.field("_ani", &ClonePlayerControl::_ani)
      .field("HeadPos", &ClonePlayerControl::HeadPos)
      .method("DeActive", &ClonePlayerControl::DeActive);
}

void ClonePlayerControl::Init(std::string_view anim, float time) {
  // The helmet stays on the copy through its later uses, so it is made once.
  if (!head) {
    const int model = settings().get(core::keys::indexhelmet);
    head = PoolPlayer::Instance->CreateHelmet(fmt::format("helmet_Clone{}", model));
    head->attachTo(HeadPos);
  }
  _ani->play(anim, time);
  // A reused copy comes back faded out, so the opacity must be set again.
  object().opacity = firstOpacity;
  invoke("DeActive", lifeSeconds);
}

void ClonePlayerControl::onUpdate() { object().opacity -= fadePerSecond * time().delta; }

void ClonePlayerControl::DeActive() { PoolPlayer::DesObj(&object()); }

}  // namespace battle
